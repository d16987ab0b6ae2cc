/*
 * Exercises three UI components without a window: a button that opens a link, a badge showing a
 * rank, and the look that swaps pictures and text colours with the theme. Each test builds its
 * objects in a scene of its own, calls the component directly and reads the result back from the
 * sprites, texts, log lines or opened links.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Palette.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "ui/GenericButtonBehaviour.h"
#include "ui/GenericWinElement.h"
#include "ui/ThemeLook.h"
#include "ui/TogglePayloads.h"

namespace ludo {
namespace {

using ::testing::ElementsAre;

TEST(GenericButtonBehaviour, OpensItsLinkOnAClickOnceStartedAndDropsTheBlanksOfTheName) {
    platform::Scene scene;
    platform::MemoryLog log;
    platform::HeadlessSystem system(log);
    const platform::ObjectRef object = scene.Create("LinkButton");
    auto& button = object->AddComponent<platform::Button>();
    auto& link = object->AddComponent<GenericButtonBehaviour>(system);
    // Start has to run before the first press, since it is what makes the button's click reach the
    // component.
    link.Start();

    button.Press();  // no link yet: the empty one, which is refused
    EXPECT_TRUE(system.openedUrls.empty());
    // The count covers everything since the log was made, so the refusal must write exactly one
    // line and Start none.
    EXPECT_EQ(log.lines.size(), 1u);

    link.SetThisButtonsUrl("https://example.org/another-game", " Another Game  2 ");
    EXPECT_EQ(link.gameName, "AnotherGame2");
    button.Press();
    link.OnClickThisButton();
    // One entry comes from the press and one from the direct call; a handler attached twice would
    // add a third.
    EXPECT_THAT(system.openedUrls, ElementsAre("https://example.org/another-game",
                                               "https://example.org/another-game"));
}

TEST(GenericWinElement, TintsTheBackgroundAndShowsTheRank) {
    platform::Scene scene;
    const platform::ObjectRef badge = scene.Create("Badge");
    auto& element = badge->AddComponent<GenericWinElement>();
    element.winRankBackgroundRenderer = scene.Create("Background", badge);
    element.winRankBackgroundRenderer->sprite.emplace();
    element.winRankRenderer = scene.Create("Rank", badge);
    element.winRankRenderer->sprite.emplace();
    const platform::Sprite* second = scene.LoadSprite("ui/rank_2");
    element.SetColorAndSprite({0.2f, 0.4f, 0.6f, 1.0f}, second);
    EXPECT_EQ(element.winRankBackgroundRenderer->sprite->tint,
              (platform::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(element.winRankRenderer->sprite->sprite, second);

    // The component holds references to child objects. Copying the badge has to point them at the
    // copy's own children, or a change to the copy would show on the first badge.
    const platform::ObjectRef copy = scene.Copy(badge);
    const auto* copied = copy->GetComponent<GenericWinElement>();
    EXPECT_EQ(copied->winRankRenderer, copy->Find("Rank")) << "the copy shows its own rank";
}

TEST(ThemeLook, SwapsRegisteredPicturesSlotsAndTextsWhenAThemeToggleTurnsOn) {
    platform::Scene scene;
    const platform::Sprite* bright = scene.LoadSprite("ui/panel_bright");
    const platform::Sprite* dark = scene.LoadSprite("ui/panel_dark");
    const platform::Sprite* offBright = scene.LoadSprite("ui/icon_sound_off_bright");
    const platform::Sprite* offDark = scene.LoadSprite("ui/icon_sound_off_dark");
    const platform::ObjectRef card = scene.Create("Card");
    // Starts on the dark picture so that registering it under the bright theme makes a visible
    // change.
    card->sprite.emplace().sprite = dark;
    const platform::ObjectRef title = scene.Create("Title");
    title->text.emplace();
    // The look changes this variable later without being handed it again, so it works on the
    // variable itself, which must outlive the theme changes.
    const platform::Sprite* slot = offBright;  // another component's picture to show later
    ThemeLook look;
    look.AddImage(card, bright, dark);
    look.AddPair(offBright, offDark);
    look.AddSlot(slot);
    look.AddText(title);
    EXPECT_EQ(card->sprite->sprite, bright) << "registering shows the current theme";
    EXPECT_EQ(title->text->color, ToColor(BRIGHT_PALETTE.ui.text));

    // Indexed by the theme's value: 0 is Bright and 1 is Dark.
    platform::Toggle* toggles[2];
    for (GameTheme theme : {GameTheme::Bright, GameTheme::Dark}) {
        const platform::ObjectRef object = scene.Create("Theme");
        object->AddComponent<GenericGameThemeToggle>(theme);
        toggles[static_cast<int>(theme)] = &object->AddComponent<platform::Toggle>();
    }
    // Turned on silently, so the call below is the only thing that tells the look. That call gets
    // just the toggle; the theme comes from the GenericGameThemeToggle on the same object.
    toggles[1]->SetIsOnWithoutNotify(true);
    look.OnThemeToggle(*toggles[1]);
    EXPECT_EQ(look.Theme(), GameTheme::Dark);
    EXPECT_EQ(card->sprite->sprite, dark);
    EXPECT_EQ(slot, offDark);
    EXPECT_EQ(title->text->color, ToColor(DARK_PALETTE.ui.text));
    card->sprite->sprite = offBright;  // changed by someone else: follows at the next change
    // The theme is Dark already, so Apply must not return early when nothing changes. The card now
    // holds a picture it was not registered with, and reaches its dark partner through the pair
    // given to AddPair.
    look.Apply(GameTheme::Dark);
    EXPECT_EQ(card->sprite->sprite, offDark);
    look.OnThemeToggle(*toggles[0]);  // a toggle that is off brings nothing
    EXPECT_EQ(look.Theme(), GameTheme::Dark);
    // A value outside the enumerators must leave the current theme standing.
    look.Apply(static_cast<GameTheme>(5));
    EXPECT_EQ(look.Theme(), GameTheme::Dark) << "no such theme";
}

}  // namespace
}  // namespace ludo
