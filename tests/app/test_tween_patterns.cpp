/*
 * Presses keys on a TweenPatterns component inside a running frame loop and checks the icon's
 * scale, rotation and tweens after exact times. Press puts keys down and steps the loop, which
 * runs the harness's update before it advances the tweens, so a tween already moves in the frame
 * of its key. With linear easing P heads for scale 0.5 and T turns 20 degrees, both in one-second
 * cycles that repeat; S cancels them and sets 0.6.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/authoring/TweenPatterns.h"
#include "board/GameDice.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Scheduler.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {
namespace {

using platform::Key;

// The harness on an icon, run by the frame loop in frames of a twentieth of a second.
class DiceHarness : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.05;

    DiceHarness() {
        icon->localScale = {0.8f, 0.8f};
        icon->sprite.emplace();
        harness.superkingIcon = icon;
        frame.AddUpdate([this] { harness.Update(); });
    }

    // One frame with these keys down, then `seconds` more of frames with none.
    void Press(std::initializer_list<Key> keys, double seconds = 0.0) {
        for (Key key : keys) input.PressKey(key);
        frame.Frame(FRAME);
        // The frame with the keys counts towards `seconds`: 0.25 makes five frames, one with keys
        // and four without. Adding 0.5 rounds a quotient that may fall just short of a whole
        // number.
        for (int n = static_cast<int>(seconds / FRAME + 0.5); n > 1; --n) frame.Frame(FRAME);
    }
    float Scale() const { return icon->localScale.x; }

    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::Input input;
    platform::FrameLoop frame{scene, scheduler, tweens, input};
    platform::ObjectRef icon = scene.Create("Icon");
    TweenPatterns& harness = scene.Create("Harness")->AddComponent<TweenPatterns>(tweens, input);
};

TEST_F(DiceHarness, KeysOfOneFrameActInTheOrderPThenSThenT) {
    // A quarter of P's cycle gives 0.8 - 0.3 * 0.25 = 0.725. S cancels a tween P has just started,
    // while T acts after S, so its turn survives.
    const struct {
        std::vector<Key> keys;
        float scale;     // after a quarter of a second, from 0.8
        float rotation;  // likewise, from 0
        bool tweening;
    } cases[] = {
        {{Key::S}, 0.6f, 0.0f, false},  // no tween running: only the scale is set
        {{Key::P}, 0.725f, 0.0f, true},
        {{Key::T}, 0.8f, 5.0f, true},
        {{Key::P, Key::S}, 0.6f, 0.0f, false},
        {{Key::S, Key::T}, 0.6f, 5.0f, true},
        {{Key::P, Key::T}, 0.725f, 5.0f, true},
        {{Key::P, Key::S, Key::T}, 0.6f, 5.0f, true},
    };
    harness.tweenType = platform::Ease::Linear;
    for (const auto& c : cases) {
        // Tweens left from the previous case would go on writing to the icon, so they go before it
        // is reset.
        tweens.CancelAll(false);
        icon->localScale = {0.8f, 0.8f};
        icon->localRotation = 0.0f;
        for (Key key : c.keys) input.PressKey(key);
        Press({}, 0.25);
        EXPECT_NEAR(Scale(), c.scale, 1e-4f) << c.keys.size() << " keys";
        EXPECT_EQ(icon->localScale.y, icon->localScale.x);
        EXPECT_NEAR(icon->localRotation, c.rotation, 1e-3f) << c.keys.size() << " keys";
        EXPECT_EQ(tweens.IsTweening(icon), c.tweening) << c.keys.size() << " keys";
    }
}

TEST_F(DiceHarness, PAndTRepeatEachSecondFromWhereTheyBeganUntilSStopsThem) {
    harness.tweenType = platform::Ease::Linear;
    Press({Key::P, Key::T}, 1.25);
    EXPECT_NEAR(Scale(), 0.725f, 1e-4f);
    EXPECT_NEAR(icon->localRotation, 5.0f, 1e-3f);
    // Now 4.5 seconds in, half-way through the fifth cycle: 0.8 - 0.3 * 0.5 = 0.65, and 20 * 0.5 =
    // 10 degrees.
    Press({}, 3.25);
    EXPECT_NEAR(Scale(), 0.65f, 1e-4f);
    EXPECT_NEAR(icon->localRotation, 10.0f, 1e-3f);

    Press({Key::S}, 0.5);
    EXPECT_FALSE(tweens.IsTweening(icon));
    EXPECT_EQ(Scale(), 0.6f);
    EXPECT_NEAR(icon->localRotation, 10.0f, 1e-3f);  // where the turn was stopped
}

TEST_F(DiceHarness, PressingPAgainStartsAFurtherTweenBesideTheRunningOne) {
    Press({Key::P}, 0.5);
    Press({Key::P});
    Press({Key::T});
    Press({Key::T});
    EXPECT_EQ(tweens.RunningCount(), 4u);
}

TEST_F(DiceHarness, PWithPunchEasingIsTheDiesTapPulseTowardsHalfInsteadOfFourTenths) {
    platform::ObjectRef dieIcon = scene.Create("DieIcon");
    dieIcon->sprite.emplace();
    dieIcon->localScale = TweenPatterns::RESTING_SCALE;
    icon->localScale = TweenPatterns::RESTING_SCALE;
    GameDice die(tweens);
    die.superKingIcon = dieIcon;
    harness.tweenType = platform::Ease::Punch;

    // The key is down and the die's tween started before the first frame, so both pulses take
    // their first step together and can be compared frame by frame.
    input.PressKey(Key::P);
    die.PlayTapDiceTween();
    for (int n = 0; n < 60; ++n) {
        frame.Frame(FRAME);
        // The die pulses 0.2 below its resting scale, the harness 0.1.
        EXPECT_NEAR(Scale() - 0.6f, (dieIcon->localScale.x - 0.6f) * 0.5f, 1e-5f) << n;
    }
    EXPECT_NEAR(Scale(), 0.6f, 1e-5f);  // back at rest after each cycle
    EXPECT_TRUE(tweens.IsTweening(icon));
}

}  // namespace
}  // namespace ludo
