/*
 * Plays the real game without a window and checks its opening screen: what it shows of the
 * player's choices and what a match takes over from them. Tests tap controls by name in the order
 * a player would, then compare the UI's own objects, the rules in game.Logic() and the log and
 * sounds gathered. Taking the log or the sounds also empties them, so a test takes them just
 * before the tap it wants to judge alone. Waits move the running tweens on, which lets the later
 * tests look at an animation half way or after its end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameWords.h"
#include "core/Palette.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"
#include "ui/GameUI.h"
#include "ui/screens/ScreenParts.h"

namespace ludo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using testsupport::GameAppTest;
using testsupport::HeadlessGame;

// The fades reach a tint by floating-point steps, so each channel may be off by a hair; the
// tolerance is far below one step of an 8-bit channel, about 0.004, so a wrong colour still fails.
void ExpectColorNear(platform::Color actual, platform::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Which rings of a toggle group are shown, in toggle order.
template <std::size_t N>
std::vector<bool> RingsShown(const std::array<platform::Toggle*, N>& group) {
    std::vector<bool> shown;
    // Reads the ring object itself and not the toggle's IsOn, so a ring out of step with its
    // toggle is noticed. Find's result is used unchecked: every toggle passed in must have that
    // child.
    for (const platform::Toggle* toggle : group)
        shown.push_back(toggle->Owner()->Find("Background/Checkmark")->ActiveSelf());
    return shown;
}

TEST_F(GameAppTest, PlayAtOnceStartsALocalTwoPlayerMatchWithTheUserRedInTheBrightTheme) {
    GameUI& ui = game.Ui();
    EXPECT_TRUE(HeadlessGame::Shown(ui.mainSelectionScreenPanel));
    EXPECT_FALSE(HeadlessGame::Shown(ui.gameplayBoard));
    EXPECT_FALSE(HeadlessGame::Shown(ui.localGamePlaySelectionParent));
    EXPECT_EQ(ui.logoText->text->text, GameUI::BRIGHT_LOGO);

    ASSERT_TRUE(game.Tap("play"));
    const GameLogic& logic = game.Logic();
    EXPECT_EQ(logic.currentGameType, GameType::Local);
    EXPECT_EQ(logic.currentPlayerCount, PlayerCount::Two);
    EXPECT_EQ(logic.currentUserColor, PlayerColor::Red);
    EXPECT_EQ(logic.currentGameTheme, GameTheme::Bright);
    // Two players with four pieces each.
    EXPECT_EQ(logic.globalPieces.size(), 8u);
    EXPECT_TRUE(game.Logged("Bright Theme"));
    EXPECT_TRUE(HeadlessGame::Shown(ui.gameplayBoard));
    EXPECT_TRUE(HeadlessGame::Shown(ui.gameplayScreen));
    EXPECT_FALSE(HeadlessGame::Shown(ui.mainSelectionScreenPanel));
    // The whole list is compared, so a second sound from the same tap fails too.
    EXPECT_EQ(game.TakeSounds(), std::vector<std::string>{"ButtonClicked"});
}

// Without opening the card a player sees what Play will start: the mode marked, and its colour
// and count in a line under it, in computer mode the computer players' level too. Only
// computer mode's card offers the levels.
TEST_F(GameAppTest, TheScreenShowsTheCurrentChoiceOnceTheCardIsClosed) {
    GameUI& ui = game.Ui();
    // Reads the label anew at each call, because nearly every tap below rewrites it.
    const auto line = [&] { return ui.choiceLineText->text->text; };
    EXPECT_TRUE(ui.gameModeToggleRefArray[0]->IsOn()) << "Local is marked at launch";
    EXPECT_FALSE(ui.gameModeToggleRefArray[1]->IsOn());
    EXPECT_EQ(line(), "Red · 2 players");

    ASSERT_TRUE(game.Tap("mode bot"));
    EXPECT_EQ(line(), "You play Red · 2 players") << "Normal, the game's rule, goes unsaid";
    ASSERT_TRUE(game.Tap("color yellow"));
    ASSERT_TRUE(game.Tap("count 3"));
    ASSERT_TRUE(game.Tap("level hard"));
    ASSERT_TRUE(game.Tap("close"));
    EXPECT_TRUE(ui.gameModeToggleRefArray[1]->IsOn());
    EXPECT_FALSE(ui.gameModeToggleRefArray[0]->IsOn());
    // All three picks differ from the defaults, so this line proves that closing the card keeps
    // them and that a level other than Normal is named.
    EXPECT_EQ(line(), "You play Yellow · 3 players · Hard");

    // The marked mode opens its card again when tapped; the level stays as it was picked.
    ASSERT_TRUE(game.Tap("mode bot"));
    EXPECT_TRUE(HeadlessGame::Shown(ui.localGamePlaySelectionParent));
    EXPECT_TRUE(HeadlessGame::Shown(ui.levelSelectionParent));
    // Tapping the mode put colour and count back to Red and 2, while Hard outlived the reset.
    EXPECT_EQ(line(), "You play Red · 2 players · Hard");

    ASSERT_TRUE(game.Tap("close"));
    ASSERT_TRUE(game.Tap("mode local"));
    EXPECT_FALSE(HeadlessGame::Shown(ui.levelSelectionParent));
    EXPECT_FALSE(game.CanTap("level easy"));
    // Hard is still the picked level here, yet local mode leaves it out of the line.
    EXPECT_EQ(line(), "Red · 2 players");
}

// The computer seats of the next match play at the level picked, and the match's save keeps
// it; a match under way keeps its own.
TEST_F(GameAppTest, TheNextMatchsComputerPlayersHaveTheLevelPicked) {
    // Neither level is the default Normal, and the second differs from the first, so a level left
    // over from the match before would be caught.
    for (const char* level : {"expert", "easy"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(game.Tap("mode bot"));
        ASSERT_TRUE(game.Tap(std::string("level ") + level));
        ASSERT_TRUE(game.Tap("close"));
        ASSERT_TRUE(game.Tap("play"));
        // The control names end in the same words that LEVEL_WORDS gives, so one string serves
        // both to tap the level and to check it.
        EXPECT_EQ(LEVEL_WORDS.WordOf(game.Logic().CurrentBotLevel()), std::string_view(level));
        EXPECT_EQ(game.Logic().AsSaved().level, game.Logic().CurrentBotLevel());
        // Hard is neither of the two levels in the loop, so a setter that reached into the running
        // match would change the word checked next.
        game.Logic().SetBotLevel(bots::BotLevel::Hard);
        EXPECT_EQ(LEVEL_WORDS.WordOf(game.Logic().CurrentBotLevel()), std::string_view(level));
        // Leaving a match takes two taps, and the next pass needs the main screen back to pick a
        // mode.
        ASSERT_TRUE(game.Tap("home"));
        ASSERT_TRUE(game.Tap("leave"));
    }
}

TEST_F(GameAppTest, PickingAModeResetsColourAndCountToTheFirstToggles) {
    struct Row {
        const char* mode;
        GameType type;
        const char* title;
        const char* line;
    };
    const Row rows[] = {{"mode bot", GameType::WithBot, "Computer", "Computer Mode"},
                        {"mode local", GameType::Local, "Local", "Local Mode"}};
    GameUI& ui = game.Ui();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        ASSERT_TRUE(game.Tap(row.mode));
        ASSERT_TRUE(game.Tap("color green"));
        ASSERT_TRUE(game.Tap("count 4"));
        // Shows that the picks took effect; without this the reset checks below could pass on
        // values that had never changed.
        EXPECT_EQ(ui.SelectedUserColor(), PlayerColor::Green);
        EXPECT_EQ(ui.SelectedPlayerCount(), PlayerCount::Four);
        ASSERT_TRUE(game.Tap("close"));
        // Drops what the picks above logged and played, so the checks below see the second tap on
        // the mode alone.
        game.TakeLog();
        game.TakeSounds();

        ASSERT_TRUE(game.Tap(row.mode));  // picked again: the same panel, reset
        EXPECT_EQ(ui.SelectedGameType(), row.type);
        EXPECT_EQ(ui.SelectedUserColor(), PlayerColor::Red);
        EXPECT_EQ(ui.SelectedPlayerCount(), PlayerCount::Two);
        EXPECT_THAT(RingsShown(ui.colorSelectionToggleRefArray),
                    ElementsAre(true, false, false, false));
        EXPECT_THAT(RingsShown(ui.playerCountSelectionToggleRefArray),
                    ElementsAre(true, false, false));
        EXPECT_TRUE(HeadlessGame::Shown(ui.localGamePlaySelectionParent));
        EXPECT_EQ(ui.localOrComputerGamePlaySelectionPanelTitleText->text->text, row.title);
        EXPECT_TRUE(game.Logged(row.line));
        // The tap also moves the colour from Green to Red and the count from 4 to 2, and neither
        // of those changes may add a sound of its own.
        EXPECT_EQ(game.TakeSounds(), std::vector<std::string>{"ToggleSelectionChange"})
            << "one tick for one tap";
        ASSERT_TRUE(game.Tap("close"));
    }
}

TEST_F(GameAppTest, TheColourHandlerLogsEveryRingAndEndsOnTheToggleReportedLast) {
    // One run of the colour handler: the length, a line for each of the four rings, then the
    // toggle that reported with its new state.
    const std::vector<std::string> red{"colorSelectionToggleRefArray.Length = 4",
                                       "INDEX = 0",
                                       "INDEX = 1",
                                       "INDEX = 2",
                                       "INDEX = 3",
                                       "Red => True"};
    const std::vector<std::string> counts{"INDEX = 0", "INDEX = 1", "INDEX = 2"};
    ASSERT_TRUE(game.Tap("mode local"));
    // The first toggle of each group turns on and reports, and the mode runs its handler too.
    std::vector<std::string> expected;
    for (const auto* part : {&red, &red, &counts, &counts})
        expected.insert(expected.end(), part->begin(), part->end());
    expected.push_back("Local Mode");
    EXPECT_THAT(game.TakeLog(), ElementsAreArray(expected));

    ASSERT_TRUE(game.Tap("color green"));
    // Two toggles change, so the handler runs twice: Red reports going off first, Green going on
    // last. That order matters, as the last report decides the colour and the ring.
    EXPECT_THAT(game.TakeLog(),
                ElementsAre("colorSelectionToggleRefArray.Length = 4", "INDEX = 0", "INDEX = 1",
                            "INDEX = 2", "INDEX = 3", "Red => False",
                            "colorSelectionToggleRefArray.Length = 4", "INDEX = 0", "INDEX = 1",
                            "INDEX = 2", "INDEX = 3", "Green => True"));
    EXPECT_EQ(game.Ui().SelectedUserColor(), PlayerColor::Green);
    EXPECT_THAT(RingsShown(game.Ui().colorSelectionToggleRefArray),
                ElementsAre(false, true, false, false));
    // The newly chosen ring must also be moving, not merely shown.
    EXPECT_TRUE(game.app.Tweens().IsTweening(
        game.Ui().colorSelectionToggleRefArray[1]->Owner()->Find("Background/Checkmark")));

    ASSERT_TRUE(game.Tap("color green"));  // the colour already chosen: nothing to report
    EXPECT_TRUE(game.TakeLog().empty());
}

TEST_F(GameAppTest, TheThemeSwapsTheLogoTheColoursTheSwatchesAndTheLookOfTheScreens) {
    GameUI& ui = game.Ui();
    // Both objects are looked up once, before any theme change, so the checks in the loop hold
    // only if the theme repaints them in place.
    const platform::ObjectRef card = game.Game().Canvas()->Find("ColorAndCountPanel/Card");
    const platform::ObjectRef title = card->Find("Title");
    struct Row {
        const char* toggle;
        GameTheme theme;
        const char* logo;
        const char* word;
    };
    // The logo's texts letter for letter, each letter in its seat's colour of the theme.
    const Row rows[] = {
        {"theme dark", GameTheme::Dark,
         "<color=#EA4335FF>L</color><color=#4285F4FF>U</color><color=#34A853FF>D</color>"
         "<color=#FBBC05FF>O</color>",
         "dark"},
        {"theme bright", GameTheme::Bright,
         "<color=#FF5A5AFF>L</color><color=#00C0FFFF>U</color><color=#55E756FF>D</color>"
         "<color=#FFD85AFF>O</color>",
         "bright"}};
    // The game starts in the bright theme, so with dark first each tap is a real change.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.toggle);
        ASSERT_TRUE(game.Tap(row.toggle));
        EXPECT_EQ(ui.SelectedGameTheme(), row.theme);
        EXPECT_EQ(ui.logoText->text->text, row.logo);
        // Compares addresses, not colours: CurrentColors has to hand out the theme's own set.
        EXPECT_EQ(&ui.CurrentColors(),
                  row.theme == GameTheme::Dark ? &ui.darkColor : &ui.brightColors);
        // In the order of the colour toggles; index 1 in the dark theme gives
        // "ui/swatch_dark_green".
        const char* colors[4] = {"red", "green", "yellow", "blue"};
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(ui.colorSelectionImages[c]->sprite->sprite->path,
                      std::string("ui/swatch_") + row.word + "_" + colors[c]);
        EXPECT_EQ(card->sprite->sprite->path, std::string("ui/panel_") + row.word);
        EXPECT_EQ(title->text->color, ToColor(PaletteOf(row.theme).ui.text));
        EXPECT_EQ(game.app.ClearColor(), ToColor(PaletteOf(row.theme).background));
    }
    // The loop ended on bright, so dark is picked again to show that the match takes the picked
    // theme and not the one from the start.
    ASSERT_TRUE(game.Tap("theme dark"));
    ASSERT_TRUE(game.Tap("play"));
    EXPECT_EQ(game.Logic().currentGameTheme, GameTheme::Dark);
    EXPECT_TRUE(game.Logged("Dark Theme"));
}

TEST_F(GameAppTest, AThemeChangeDuringAFadeLetsItEndOnTheOldColourAndTheNextOneTakesTheNew) {
    GameUI& ui = game.Ui();
    const platform::ObjectRef background = ui.playButtonBackground;
    ExpectColorNear(background->sprite->tint, ui.brightColors[0]);
    game.Wait(1.5);  // halfway through the first fade, toward Green
    ASSERT_TRUE(game.Tap("theme dark"));
    game.Wait(0.6);  // that fade is over
    // 1.5 + 0.6 = 2.1 seconds in, the tint is the bright theme's Green although dark was picked on
    // the way: a running fade keeps the target it began with.
    ExpectColorNear(background->sprite->tint, ui.brightColors[1]);
    game.Wait(2.0);  // the next fade, toward Yellow, is over
    // 4.1 seconds in. This fade began after the tap, so its target is index 2 of the dark set.
    ExpectColorNear(background->sprite->tint, ui.darkColor[2]);
}

TEST_F(GameAppTest, PlayStopsEveryMainScreenAnimationAndLeavesTheButtonAtRest) {
    GameUI& ui = game.Ui();
    ASSERT_TRUE(game.Tap("mode bot"));
    game.Wait(1.3);  // mid spin, mid fade, the ring pulsing
    const platform::ObjectRef ring =
        ui.colorSelectionToggleRefArray[0]->Owner()->Find("Background/Checkmark");
    platform::TweenSystem& tweens = game.app.Tweens();
    // The tweens must be running before Play, or the checks that they stopped would prove nothing.
    ASSERT_TRUE(tweens.IsTweening(ui.playButtonRect));
    ASSERT_TRUE(tweens.IsTweening(ring));
    EXPECT_NE(ui.playButtonRect->localRotation, 0.0f);

    ASSERT_TRUE(game.CanTap("play")) << "the colour panel leaves Play open";
    ASSERT_TRUE(game.Tap("play"));
    EXPECT_FALSE(tweens.IsTweening(ui.playButtonRect));
    EXPECT_FALSE(tweens.IsTweening(ui.playButtonBackground));
    EXPECT_FALSE(tweens.IsTweening(ring));
    // A tween that is merely stopped leaves its object where it was, here turned and part way
    // through a fade. Play therefore has to put scale, rotation and tint back itself, which is why
    // these compare exactly.
    EXPECT_EQ(ui.playButtonRect->localScale, (platform::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(ui.playButtonRect->localRotation, 0.0f);
    EXPECT_EQ(ui.playButtonBackground->sprite->tint, ui.CurrentColors()[0]);
    EXPECT_EQ(game.Logic().currentGameType, GameType::WithBot);
    EXPECT_FALSE(HeadlessGame::Shown(ui.localGamePlaySelectionParent));
}

TEST(SelectionScreen, AMatchThatCannotStartLeavesTheChoicesOnScreen) {
    // Declared before the game built on it, so it is destroyed after the game.
    platform::MemorySettingsStore settings;
    // The data folder does not exist: the game itself starts, and only the match fails. The shared
    // fixture has no such folder, so this test builds and starts its own game.
    HeadlessGame game(settings, 540, 960, testsupport::SHIPPED_DATA / "no-such-folder");
    game.app.Start();
    ASSERT_TRUE(game.Tap("play"));
    EXPECT_THAT(game.log.lines, testing::Contains(HasSubstr("Match not started")));
    EXPECT_TRUE(HeadlessGame::Shown(game.Ui().mainSelectionScreenPanel));
    EXPECT_FALSE(HeadlessGame::Shown(game.Ui().gameplayBoard));
    EXPECT_FALSE(HeadlessGame::Shown(game.Ui().gameplayScreen));
    // Play stops this animation when a match begins; after a failed start the button has to be
    // moving as before.
    EXPECT_TRUE(game.app.Tweens().IsTweening(game.Ui().playButtonRect));
    EXPECT_TRUE(game.CanTap("play")) << "the game stays usable";
}

}  // namespace
}  // namespace ludo
