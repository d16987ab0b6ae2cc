/*
 * Exercises widgets, text colour markup, layout, pixel conversion and the frame loop without
 * opening a window. Widgets are components on objects that a Scene creates, so the references held
 * by a test depend on its scene. Taps take three routes here: OnClick on the widget, Scene::Click
 * at a point, or Input::Tap followed by FrameLoop::Frame. Listeners append to a list or raise a
 * counter, and the tests compare that record with the expected order and number of calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/View.h"
#include "platform/sequence/Scheduler.h"
#include "platform/tween/TweenSystem.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ColorMarkup.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UiLayout.h"

namespace {

using platform::Color;
using platform::ObjectRef;
using platform::TextRun;
using platform::Toggle;
using platform::Vec2;
using ::testing::ElementsAre;

TEST(ColorMarkup, SplitsColourRunsAndKeepsWhatIsNotATagAsText) {
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Hex 80 is 128, so the alpha is 128/255, about 0.502 and not exactly 0.5.
    const Color halfBlue{0.0f, 0.0f, 1.0f, 128.0f / 255.0f};
    struct Row {
        std::string text;
        std::vector<TextRun> runs;
    };
    // A run without a colour of its own holds nullopt. Six digits mean full alpha, so #FF0000
    // gives the same red as #FF0000FF. A bad digit or a missing closing tag leaves the whole input
    // as one plain run, tags included, and empty input gives no run at all rather than an empty
    // one.
    const Row rows[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"<color=#FF0000FF>L</color>", {{"L", red}}},
        {"a<color=#FF0000>b</color>c", {{"a", std::nullopt}, {"b", red}, {"c", std::nullopt}}},
        {"<color=#0000FF80>x</color><color=#FF0000FF>y</color>", {{"x", halfBlue}, {"y", red}}},
        {"<color=#GG0000FF>x</color>", {{"<color=#GG0000FF>x</color>", std::nullopt}}},
        {"<color=#FF0000FF>open", {{"<color=#FF0000FF>open", std::nullopt}}},
        {"<b>", {{"<b>", std::nullopt}}},
        {"", {}},
    };
    for (const Row& row : rows) EXPECT_EQ(platform::ParseColorMarkup(row.text), row.runs) << row.text;
    EXPECT_EQ(platform::PlainText("<color=#EA4335FF>L</color><color=#4285F4FF>U</color>DO"), "LUDO");
}

class ToggleGroupTest : public ::testing::Test {
protected:
    // The listener is added after SetGroup, so `reports` holds nothing from joining the group. It
    // copies `name` because it runs long after this call has returned.
    Toggle& Make(const std::string& name) {
        const ObjectRef object = scene.Create(name);
        Toggle& toggle = object->AddComponent<Toggle>();
        toggle.graphic = scene.Create(name + "Tick", object);
        toggle.SetGroup(&group);
        toggle.AddListener([this, name](Toggle& t) { reports.push_back(name + (t.IsOn() ? " on" : " off")); });
        return toggle;
    }
    platform::Scene scene;
    // Must stay below `scene`, because members are initialised in declaration order and this one
    // is created from it.
    platform::ToggleGroup& group = scene.Create("Group")->AddComponent<platform::ToggleGroup>();
    std::vector<std::string> reports;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOtherOffAndReportsTheOneTurnedOnLast) {
    Toggle& a = Make("a");
    Toggle& b = Make("b");
    a.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(reports.empty());

    b.OnClick();
    // The group turns the old choice off before the new one reports, so a listener that hears "b
    // on" already finds `a` off.
    EXPECT_THAT(reports, ElementsAre("a off", "b on"));
    EXPECT_FALSE(a.graphic->ActiveSelf());
    EXPECT_TRUE(b.graphic->ActiveSelf());
    EXPECT_EQ(group.ActiveToggle(), &b);

    reports.clear();
    b.OnClick();
    EXPECT_TRUE(reports.empty()) << "the choice already made is not reported again";
    // The flag affects taps on the toggle that is already on. SetIsOn(true) stays silent even
    // then: the list is not cleared in between, so a second report would show up as a second "b
    // on".
    group.reportsRepeatedChoice = true;
    b.OnClick();
    EXPECT_THAT(reports, ElementsAre("b on"));
    b.SetIsOn(true);
    EXPECT_THAT(reports, ElementsAre("b on")) << "no change, no report";
}

TEST_F(ToggleGroupTest, AToggleLeavesItsGroupWhenItIsDestroyed) {
    Toggle& a = Make("a");
    Make("b");
    scene.Destroy(a.Owner());
    EXPECT_EQ(group.Toggles().size(), 1u);
}

TEST(ToggleWithoutGroup, ATapFlipsIt) {
    platform::Scene scene;
    Toggle& toggle = scene.Create("Switch")->AddComponent<Toggle>();
    int reports = 0;
    toggle.AddListener([&](Toggle&) { ++reports; });
    toggle.OnClick();
    toggle.OnClick();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(reports, 2);
}

TEST(ButtonTest, ATapRunsTheListenersInOrderUnlessTheButtonIsOff) {
    platform::Scene scene;
    const ObjectRef object = scene.Create("Play");
    object->clickArea.emplace().radius = 1.0f;
    platform::Button& button = object->AddComponent<platform::Button>();
    std::vector<int> calls;
    button.AddListener([&] { calls.push_back(1); });
    button.AddListener([&] { calls.push_back(2); });
    scene.Click({0.5f, 0.0f});
    EXPECT_THAT(calls, ElementsAre(1, 2));
    // `calls` keeps its two entries from the first click, so an unchanged list shows that neither
    // listener ran again.
    button.interactable = false;
    scene.Click({0.5f, 0.0f});
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST(UiLayoutTest, AnchorsKeepTheirPlaceAndTheCanvasShrinksOnlyOnNarrowScreens) {
    platform::Scene scene;
    const ObjectRef canvas = scene.Create("Canvas");
    const ObjectRef topLeft = scene.Create("Home", canvas);
    const ObjectRef centre = scene.Create("Play", canvas);
    platform::UiLayout layout(canvas, 5.4f);
    layout.Anchor(topLeft, {0.0f, 1.0f}, {0.5f, -0.5f});
    layout.Anchor(centre, {0.5f, 0.5f}, {0.0f, -1.0f});

    // An anchor is a fraction of the canvas with y pointing up, plus an offset from that point.
    // For the top left corner, x is -5.4/2 + 0.5 = -2.2 and y is 9.6/2 - 0.5 = 4.3.
    layout.Apply({5.4f, 9.6f});
    EXPECT_FLOAT_EQ(canvas->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(topLeft->localPosition.x, -2.2f);
    EXPECT_FLOAT_EQ(topLeft->localPosition.y, 4.3f);
    EXPECT_FLOAT_EQ(centre->localPosition.y, -1.0f);

    layout.Apply({4.32f, 9.6f});  // narrower: everything shrinks by 0.8 and keeps its corner
    EXPECT_FLOAT_EQ(layout.CanvasScale(), 0.8f);
    // The scale is 4.32/5.4 = 0.8, so the 0.5 offset measures 0.4 in the world, counted from the
    // view's left edge at -4.32/2 = -2.16.
    EXPECT_FLOAT_EQ(topLeft->WorldPosition().x, -2.16f + 0.4f);
    EXPECT_FLOAT_EQ(topLeft->WorldPosition().y, 4.8f - 0.4f);

    layout.Apply({7.2f, 9.6f});  // wider: no growth, the corner moves out
    EXPECT_FLOAT_EQ(layout.CanvasScale(), 1.0f);
    // The scale stops at 1, so the left edge lies at -7.2/2 = -3.6 and the offset of 0.5 gives
    // -3.1.
    EXPECT_FLOAT_EQ(topLeft->localPosition.x, -3.1f);
}

TEST(UiLayoutTest, AStretchedObjectCoversTheViewAtEverySize) {
    platform::Scene scene;
    const ObjectRef canvas = scene.Create("Canvas");
    const ObjectRef dimmer = scene.Create("Dim", scene.Create("Panel", canvas));
    dimmer->sprite.emplace();
    platform::UiLayout layout(canvas, 5.4f);
    layout.Stretch(dimmer);

    for (const Vec2 view : {Vec2{5.4f, 9.6f}, Vec2{4.32f, 9.6f}, Vec2{7.2f, 9.6f}}) {
        layout.Apply(view);
        const Vec2 corner{view.x / 2.0f, view.y / 2.0f};
        EXPECT_EQ(dimmer->sprite->size, layout.CanvasSize());
        // Two opposite corners pulled in by one percent must hit, and a point one percent past the
        // right edge must miss. At width 4.32 the half width is 2.16, so x = 2.138 is inside and
        // 2.182 outside.
        for (const Vec2 inside : {Vec2{-corner.x * 0.99f, corner.y * 0.99f},
                                  Vec2{corner.x * 0.99f, -corner.y * 0.99f}})
            EXPECT_TRUE(dimmer->clickArea->Contains(dimmer->WorldToLocal(inside))) << view.x;
        EXPECT_FALSE(dimmer->clickArea->Contains(dimmer->WorldToLocal({corner.x * 1.01f, 0.0f})));
    }
}

TEST(ViewTest, PixelsAndWorldPointsConvertBothWays) {
    const platform::View view{{0.0f, 0.0f}, 9.6f};
    // 960 pixels show 9.6 units, so a unit is 100 pixels. Pixel (540, 0) is the top right corner:
    // x is (540 - 270)/100 = 2.7, and y is (480 - 0)/100 = 4.8 because pixel rows count downwards.
    const Vec2 world = view.PixelToWorld({540.0f, 0.0f}, 540, 960);
    EXPECT_FLOAT_EQ(world.x, 2.7f);
    EXPECT_FLOAT_EQ(world.y, 4.8f);
    const Vec2 back = view.WorldToPixel(world, 540, 960);
    EXPECT_FLOAT_EQ(back.x, 540.0f);
    // EXPECT_FLOAT_EQ allows an error relative to the value, which is next to nothing around zero,
    // so this needs an absolute tolerance.
    EXPECT_NEAR(back.y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(view.UnitsWide(540, 960), 5.4f);
}

class FrameLoopTest : public ::testing::Test {
protected:
    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::Input input;
    // Declared last because it is built from the four members above.
    platform::FrameLoop loop{scene, scheduler, tweens, input};
};

TEST_F(FrameLoopTest, AKeyReadsAsPressedForExactlyOneFrame) {
    int seen = 0;
    // Adds up over both frames: 2 would mean the key was still down in the second frame, 0 that
    // the updates never saw it.
    loop.AddUpdate([&] { seen += input.GetKeyDown(platform::Key::Back) ? 1 : 0; });
    input.PressKey(platform::Key::Back);
    loop.Frame(1.0 / 60.0);
    loop.Frame(1.0 / 60.0);
    EXPECT_EQ(seen, 1);
}

TEST_F(FrameLoopTest, AFrameAdvancesGameTimeByAtMostATenthOfASecond) {
    loop.Frame(0.7);
    EXPECT_DOUBLE_EQ(scheduler.Now(), 0.1);
    loop.Frame(-1.0);
    // NaN compares false with everything, so a plain minimum or maximum can let it through, and
    // adding it once would turn the clock into NaN for good.
    loop.Frame(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(scheduler.Now(), 0.1);
}

TEST_F(FrameLoopTest, WhilePausedNoGameTimePassesButTapsAndPausedChecksGoOn) {
    const ObjectRef close = scene.Create("Close");
    close->clickArea.emplace().radius = 1.0f;
    int taps = 0;
    close->AddComponent<platform::Button>().AddListener([&] { ++taps; });
    int playing = 0;
    int always = 0;
    loop.AddUpdate([&] { ++playing; });
    loop.AddUpdate([&] { ++always; }, platform::FrameLoop::When::AlsoWhilePaused);

    loop.SetPaused(true);
    input.Tap({0.0f, 0.0f});
    loop.Frame(0.05);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(playing, 0);
    EXPECT_EQ(always, 1);
    EXPECT_DOUBLE_EQ(scheduler.Now(), 0.0);

    // Paused time is not made up later: after one more frame of 0.05 the clock reads 0.05, not
    // 0.10.
    loop.SetPaused(false);
    loop.Frame(0.05);
    EXPECT_EQ(playing, 1);
    EXPECT_DOUBLE_EQ(scheduler.Now(), 0.05);
}

}  // namespace
