/*
 * Fixes how tweens behave in time. Easing curves are checked as plain functions of progress; after
 * that a TweenSystem acts on objects of a Scene, and each test starts tweens, advances the clock
 * by chosen Update steps and reads the property, the completion marks and RunningCount. In the
 * animated mode values change during Update, while in the instant mode a finite tween sets its end
 * value within the call that starts it. Most steps are picked so that the expected value can be
 * worked out by hand from start, target and elapsed share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenSystem.h"

namespace {

using platform::Color;
using platform::Ease;
using platform::ENDLESS;
using platform::ObjectRef;
using platform::TweenSpec;
using platform::Vec2;
using platform::Vec3;

// ---- Easings ----

struct PunchPoint {
    // Progress through one cycle, from 0 to 1.
    float time;
    // Share of the way from start to target; a negative one lies on the other side of the start.
    float fraction;
};
// Both ends have fraction 0, so a punch finishes on the value it began with; its peak stays just
// short of the target.
constexpr PunchPoint PUNCH[] = {{0.0f, 0.0f},
                                {0.112586f, 0.997603f},
                                {0.312049f, -0.172062f},
                                {0.431634f, 0.070307f},
                                {0.552487f, -0.031418f},
                                {0.654939f, 0.00391f},
                                {0.770987f, -0.009818f},
                                {0.883878f, 0.001939f},
                                {1.0f, 0.0f}};

TEST(Easing, PunchPassesEveryFixedPointWithFlatSmoothstepBetween) {
    for (std::size_t k = 0; k < std::size(PUNCH); ++k) {
        SCOPED_TRACE("point " + std::to_string(k));
        EXPECT_NEAR(platform::Evaluate(Ease::Punch, PUNCH[k].time), PUNCH[k].fraction, 1e-6f);
        // The first point has no segment before it to check.
        if (k == 0) continue;
        const PunchPoint a = PUNCH[k - 1];
        const PunchPoint b = PUNCH[k];
        // Maps u from 0 to 1 onto the time between the two neighbouring points.
        const auto at = [&](float u) { return a.time + u * (b.time - a.time); };
        // Half way is the mean; a quarter of the way is 5/32 of the step, not a linear 1/4.
        EXPECT_NEAR(platform::Evaluate(Ease::Punch, at(0.5f)), 0.5f * (a.fraction + b.fraction),
                    1e-5f);
        // Smoothstep is 3u^2 - 2u^3; at u = 0.25 that is 0.1875 - 0.03125 = 0.15625.
        EXPECT_NEAR(platform::Evaluate(Ease::Punch, at(0.25f)),
                    a.fraction + (b.fraction - a.fraction) * 0.15625f, 1e-5f);
        // Zero slope on both sides of a point: a small step in time hardly moves the value.
        const float h = 1e-3f * (b.time - a.time);
        // One thousandth of the segment before its end, smoothstep is about 3e-6 of the step away,
        // well within the allowed 1e-4. A straight line would be 1e-3 away and fail.
        EXPECT_NEAR(platform::Evaluate(Ease::Punch, b.time - h), b.fraction,
                    1e-4f * std::abs(b.fraction - a.fraction) + 1e-6f);
    }
}

TEST(Easing, OutCurvesAndLinearFollowTheirFormulasAndClampProgress) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutCirc is sqrt(1 - (1 - t)^2), so 0.1 gives sqrt(0.19) = 0.4359. OutCubic and OutQuart are
    // 1 - (1 - t)^n with n = 3 and 4, so 0.2 gives 1 - 0.512 and 1 - 0.4096. Progress outside 0 to
    // 1 is clamped first: Punch at 2 counts as 1 and gives 0.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::OutCirc, 0.1f, 0.4358899f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutCubic, 0.2f, 0.488f},    {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutQuart, 0.2f, 0.5904f},   {Ease::OutQuart, 1.0f, 1.0f},
        {Ease::OutCirc, 0.0f, 0.0f},       {Ease::Linear, -0.5f, 0.0f},
        {Ease::OutCubic, 1.5f, 1.0f},      {Ease::Punch, 2.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(platform::Evaluate(c.ease, c.t), c.expected, 1e-6f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

// ---- Timings ----

// A timing is written with its fields named; one written by position does not compile.
template <typename Timing>
concept TakesFieldsByPosition = requires {
    Timing{1.0f, Ease::Linear};
};
// The counterexample for the concept: an ordinary aggregate that does accept its fields by
// position. Without it the refusal of TweenSpec could pass merely because the concept refuses
// everything.
struct PlainTiming {
    float duration;
    Ease ease;
};
static_assert(TakesFieldsByPosition<PlainTiming>, "the check sees a timing by position");
static_assert(!TakesFieldsByPosition<TweenSpec>);
// Designated fields must follow their order of declaration, so reordering the members of TweenSpec
// breaks callers like this one.
static_assert(requires { TweenSpec{.duration = 1.0f, .ease = Ease::Punch, .repeat = ENDLESS}; });

// ---- Tweens ----

class TweenTest : public ::testing::Test {
protected:
    // The mode is a parameter so that a derived fixture can run on the same scene and helpers in
    // instant mode.
    explicit TweenTest(platform::TweenMode mode = platform::TweenMode::Animated) : tweens(mode) {}

    // Gives the object a sprite so that Tint can act on it; a test that needs one without calls
    // scene.Create itself.
    ObjectRef Make(const std::string& name, ObjectRef parent = {}) {
        ObjectRef object = scene.Create(name, parent);
        object->sprite.emplace();
        return object;
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) tweens.Update(dt);
    }
    // Sets no easing and relies on the default being linear. The repeat count is the number of
    // cycles after the first, so 0 plays once and 2 plays three times.
    static TweenSpec Linear(float duration, int repeat = 0) {
        return {.duration = duration, .repeat = repeat};
    }

    // Declared before the objects because their initialisers call Make, which uses the scene, and
    // members are built in order of declaration.
    platform::Scene scene;
    platform::TweenSystem tweens;
    ObjectRef a = Make("a");
    ObjectRef b = Make("b");
    std::vector<std::string> done;
    // Returns an action that appends its label to done, so a test can check which completions ran,
    // how often and in what order.
    auto Mark(std::string what) {
        return [this, what = std::move(what)] { done.push_back(what); };
    }
};

TEST_F(TweenTest, MoveReachesTheTargetExactlyThenCompletesOnce) {
    a->localPosition = {3.0f, 4.0f, 7.0f};
    TweenSpec timing = Linear(1.0f);
    timing.onComplete = Mark("moved");
    tweens.Move(a, {1.0f, 2.0f, 0.5f}, timing);
    EXPECT_EQ(a->localPosition, (Vec3{3.0f, 4.0f, 7.0f})) << "nothing moves before an Update";

    // A quarter of the way from 3 to 1 is 2.5 and from 4 to 2 is 3.5. The depth is not blended: it
    // takes the target's 0.5 with the first step.
    tweens.Update(0.25f);
    EXPECT_FLOAT_EQ(a->localPosition.x, 2.5f);
    EXPECT_FLOAT_EQ(a->localPosition.y, 3.5f);
    EXPECT_EQ(a->localPosition.z, 0.5f) << "depth comes from the target";
    EXPECT_TRUE(tweens.IsTweening(a));
    EXPECT_FALSE(tweens.IsTweening(b));

    tweens.Update(0.75f);
    // Compared without tolerance: at the end the value must be the target itself, not a rounded
    // sum.
    EXPECT_EQ(a->localPosition, (Vec3{1.0f, 2.0f, 0.5f}));
    EXPECT_EQ(done, (std::vector<std::string>{"moved"}));
    EXPECT_FALSE(tweens.IsTweening(a));
    // A further step would show a completion that ran twice.
    tweens.Update(1.0f);
    EXPECT_EQ(done.size(), 1u);
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    a->localScale = {1.0f, 1.0f};
    tweens.Scale(a, {3.0f, 3.0f}, {.duration = 1.0f, .delay = 0.5f});
    tweens.Update(0.4f);
    EXPECT_EQ(a->localScale, (Vec2{1.0f, 1.0f})) << "still waiting";
    EXPECT_TRUE(tweens.IsTweening(a)) << "a delayed tween is running";
    a->localScale = {2.0f, 2.0f};  // moved by someone else during the delay
    tweens.Update(0.2f);           // 0.1 s past the delay: the rest of the frame counts
    // The run goes from 2 to 3, and a tenth of it gives 2.1. A start value read when the tween was
    // created would give 1.2.
    EXPECT_FLOAT_EQ(a->localScale.x, 2.1f);
}

TEST_F(TweenTest, EveryRepeatStartsAgainFromTheValueTheTweenBeganWith) {
    a->localPosition = {0.0f, 0.0f, 0.0f};
    TweenSpec timing = Linear(1.0f, 2);  // three cycles
    timing.onComplete = Mark("three cycles");
    tweens.Move(a, {10.0f, 0.0f, 0.0f}, timing);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(a->localPosition.x, 5.0f);
    tweens.Update(0.75f);  // crosses into the second cycle: 0.25 into it
    // At 1.25 s the second cycle is a quarter done, counted from 0 again. Starting from the value
    // reached would leave it at 10 with nowhere to go.
    EXPECT_FLOAT_EQ(a->localPosition.x, 2.5f);
    tweens.Update(1.0f);
    EXPECT_FLOAT_EQ(a->localPosition.x, 2.5f);
    EXPECT_TRUE(done.empty());
    tweens.Update(1.0f);  // 3.25 s: past the third cycle
    // The 0.25 s beyond the third cycle is dropped, so the value rests on the target.
    EXPECT_EQ(a->localPosition.x, 10.0f);
    EXPECT_EQ(done, (std::vector<std::string>{"three cycles"}));
    EXPECT_FALSE(tweens.IsTweening(a));
}

TEST_F(TweenTest, EndlessRepeatNeverCompletesAndRestartsFromItsStart) {
    a->localRotation = 30.0f;
    TweenSpec timing = Linear(0.5f, ENDLESS);
    timing.onComplete = Mark("never");
    tweens.RotateAround(a, {0.0f, 0.0f, 1.0f}, 90.0f, timing);
    Frames(600);  // ten seconds
    // 600 frames of 1/60 s are 20 cycles of half a second. The tolerance covers the rounding of so
    // many added steps.
    EXPECT_NEAR(a->localRotation, 30.0f, 1e-2f) << "a whole number of cycles";
    tweens.Update(0.25f);
    // Half of 90 degrees on top of the start: 30 + 45.
    EXPECT_NEAR(a->localRotation, 75.0f, 1e-2f) << "half way through a cycle, not 30 + 20 turns";
    EXPECT_TRUE(tweens.IsTweening(a));
    EXPECT_TRUE(done.empty());
}

TEST_F(TweenTest, LaterTweenOnTheSamePropertyDecidesTheValue) {
    a->localPosition = {0.0f, 0.0f, 0.0f};
    a->localScale = {1.0f, 1.0f};
    tweens.Move(a, {10.0f, 0.0f, 0.0f}, Linear(2.0f));
    tweens.Update(0.5f);  // the first has written 2.5
    tweens.Move(a, {-10.0f, 0.0f, 0.0f}, Linear(1.0f));
    tweens.Scale(a, {3.0f, 3.0f}, Linear(1.0f));  // another property is not disturbed
    tweens.Update(0.5f);
    // The second started from the first's value this frame (5) and went half way to -10.
    EXPECT_FLOAT_EQ(a->localPosition.x, -2.5f);
    EXPECT_FLOAT_EQ(a->localScale.x, 2.0f);
    tweens.Update(0.25f);
    // Three quarters of the way from 5 to -10.
    EXPECT_FLOAT_EQ(a->localPosition.x, -6.25f);
    // The overruled move is not cancelled. It keeps running and writing, and the later tween
    // overwrites its value in the same Update.
    EXPECT_EQ(tweens.RunningCount(), 3u);
}

TEST_F(TweenTest, CancelAllWithCompletionsRunsThemInStartOrderAndKeepsTweensTheyStart) {
    a->localPosition = {0.0f, 0.0f, 0.0f};
    TweenSpec first = Linear(1.0f);
    // Starts a tween while CancelAll is still at work; the new one must be neither cancelled nor
    // lost.
    first.onComplete = [this] {
        done.push_back("a");
        tweens.Move(b, {1.0f, 0.0f, 0.0f}, Linear(1.0f));
    };
    TweenSpec second = Linear(5.0f, ENDLESS);
    // An endless tween does not reach its completion by itself, yet cancelling with completions
    // still runs it.
    second.onComplete = Mark("endless");
    tweens.Move(a, {10.0f, 0.0f, 0.0f}, first);
    tweens.Tint(b, {0.0f, 0.0f, 0.0f, 0.0f}, second);
    tweens.Scale(a, {2.0f, 2.0f}, Linear(1.0f));  // no completion action
    tweens.Update(0.5f);

    tweens.CancelAll(true);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "endless"}));
    EXPECT_FLOAT_EQ(a->localPosition.x, 5.0f) << "cancelled tweens leave the value where it was";
    EXPECT_FALSE(tweens.IsTweening(a));
    EXPECT_TRUE(tweens.IsTweening(b)) << "started by a completion action";
    EXPECT_EQ(tweens.RunningCount(), 1u);
}

TEST_F(TweenTest, CancelAllWithoutCompletionsRunsNone) {
    TweenSpec timing = Linear(1.0f);
    timing.onComplete = Mark("completed");
    tweens.Move(a, {10.0f, 0.0f, 0.0f}, timing);
    tweens.Update(0.5f);
    tweens.CancelAll(false);
    // A tween that had survived the cancel would move the object on to 10 and complete here.
    tweens.Update(1.0f);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(tweens.RunningCount(), 0u);
    EXPECT_FLOAT_EQ(a->localPosition.x, 5.0f);
}

TEST_F(TweenTest, CancelOneObjectOrOneTweenLeavesTheRest) {
    TweenSpec timing = Linear(1.0f);
    timing.onComplete = Mark("a moved");
    tweens.Move(a, {10.0f, 0.0f, 0.0f}, timing);
    const platform::TweenId scaleA = tweens.Scale(a, {2.0f, 2.0f}, Linear(1.0f));
    tweens.Move(b, {10.0f, 0.0f, 0.0f}, Linear(1.0f));
    const platform::TweenId scaleB = tweens.Scale(b, {2.0f, 2.0f}, Linear(1.0f));

    // An id cancels one tween, an object all of its own.
    tweens.Cancel(scaleB);
    tweens.Cancel(a);
    EXPECT_FALSE(tweens.IsTweening(a));
    EXPECT_EQ(tweens.RunningCount(), 1u);
    // Cancelling an id whose tween is gone must do nothing, in particular not hit the remaining
    // move of b.
    tweens.Cancel(scaleA);  // stale: already gone with its object's tweens
    tweens.Update(1.0f);
    EXPECT_TRUE(done.empty()) << "cancelling an object's tweens runs no completion";
    EXPECT_EQ(b->localPosition.x, 10.0f);
    EXPECT_EQ(b->localScale, (Vec2{1.0f, 1.0f}));
    // The cancels came before the first Update, so the tweens of a have not written anything.
    EXPECT_EQ(a->localPosition.x, 0.0f);
}

TEST_F(TweenTest, TweenStartedByACompletionFirstAdvancesOnTheNextUpdate) {
    a->localPosition = {0.0f, 0.0f, 0.0f};
    TweenSpec there = Linear(0.5f);
    there.onComplete = [this] { tweens.Move(a, {0.0f, 0.0f, 0.0f}, Linear(0.5f)); };
    tweens.Move(a, {10.0f, 0.0f, 0.0f}, there);
    // Goes 0.25 s past the end of the first tween. If that rest were handed to the new one, it
    // would be half way back already and the check below would read 5.
    tweens.Update(0.75f);
    EXPECT_EQ(a->localPosition.x, 10.0f) << "the rest of this frame is not the new tween's";
    tweens.Update(0.25f);
    EXPECT_FLOAT_EQ(a->localPosition.x, 5.0f);
}

// The selection ring: snap back with a zero-duration scale, then pulse from there.
TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstAdvanceAndTheNextTweenStartsFromIt) {
    a->localScale = {1.17f, 1.17f};
    TweenSpec snap{.duration = 0.0f, .onComplete = Mark("snapped")};
    // The pulse started next must take 1.0 as its base, which works because it reads its start
    // only after the snap has been applied in the same Update. Read at creation, the base would be
    // 1.17.
    tweens.Scale(a, {1.0f, 1.0f}, snap);
    tweens.Scale(a, {1.2f, 1.2f}, {.duration = 0.7f, .ease = Ease::Punch, .repeat = ENDLESS});
    // Lands on the peak of the punch curve: 1 + 0.2 * 0.997603, about 1.1995.
    tweens.Update(0.7f * 0.112586f);
    EXPECT_EQ(done, (std::vector<std::string>{"snapped"}));
    EXPECT_NEAR(a->localScale.x, 1.0f + 0.2f * 0.997603f, 1e-4f);
    // Adds what is missing to one full cycle of 0.7 s.
    tweens.Update(0.7f * (1.0f - 0.112586f));
    EXPECT_NEAR(a->localScale.x, 1.0f, 1e-4f) << "each cycle ends where it began";
    EXPECT_TRUE(tweens.IsTweening(a));
}

TEST_F(TweenTest, TweensOfADestroyedObjectEndSilently) {
    TweenSpec timing = Linear(1.0f);
    timing.onComplete = Mark("completed");
    tweens.Move(a, {10.0f, 0.0f, 0.0f}, timing);
    tweens.Update(0.5f);
    // A second reference to the object, used below to try a tween on something already destroyed.
    const ObjectRef gone = a;
    scene.Destroy(a);
    tweens.Update(1.0f);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(tweens.RunningCount(), 0u);
    // Refused with an empty id, and nothing is added to the running tweens.
    EXPECT_EQ(tweens.Move(gone, {1.0f, 1.0f, 0.0f}, timing), platform::TweenId{});
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenTest, TintNeedsASpriteRendererAndBlendsEveryChannel) {
    const ObjectRef plain = scene.Create("no sprite");
    EXPECT_EQ(tweens.Tint(plain, {0.0f, 0.0f, 0.0f, 0.0f}, Linear(1.0f)), platform::TweenId{});

    a->sprite->tint = {1.0f, 1.0f, 1.0f, 1.0f};
    tweens.Tint(a, {0.0f, 0.5f, 1.0f, 0.0f}, Linear(1.0f));
    tweens.Update(0.5f);
    // Half way per channel: 1 to 0 gives 0.5, 1 to 0.5 gives 0.75, 1 to 1 stays, and alpha is
    // blended like the colours.
    EXPECT_EQ(a->sprite->tint, (Color{0.5f, 0.75f, 1.0f, 0.5f}));
    a->sprite.reset();  // the renderer went away mid-tween
    // With no sprite left to write to, the tween has to end instead of carrying on.
    tweens.Update(0.1f);
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

// Nearest-angle rule: the start is the world angle read in [0, 360); of target and target
// plus or minus 360 the nearest wins, the target itself only when strictly nearest.
TEST_F(TweenTest, RotateZTakesTheNearestOfTheTargetAndItsNeighbours) {
    struct Case {
        float startAngle;
        float target;
        float from;
        float to;
    };
    // For {10, 350} the candidates are -10, 350 and 710, and -10 is nearest, 20 away. For {-90,
    // 90} the start reads as 270; 90 and 450 are both 180 away, and the tie goes to the neighbour,
    // 450.
    const Case cases[] = {
        {0.0f, -720.0f, 0.0f, -360.0f},   // the die's first half: one turn clockwise
        {-360.0f, 720.0f, 0.0f, 360.0f},  // and back: read as 0, one turn the other way
        {157.5f, 0.0f, 157.5f, 0.0f},     // the plus sign settling upright
        {270.0f, 0.0f, 270.0f, 360.0f},   // up to the neighbour above
        {180.0f, 0.0f, 180.0f, 360.0f},   // a tie: not the target
        {10.0f, 350.0f, 10.0f, -10.0f},   // down to the neighbour below
        {-90.0f, 90.0f, 270.0f, 450.0f},  // read as 270
        {725.0f, 0.0f, 5.0f, 0.0f},       // read as 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.startAngle) + " to " + std::to_string(c.target));
        a->localRotation = c.startAngle;
        tweens.RotateZ(a, c.target, Linear(1.0f));
        // A step of no length makes the tween begin and write its start, which shows the angle as
        // it was read: 725 appears as 5.
        tweens.Update(0.0f);
        EXPECT_NEAR(a->localRotation, c.from, 1e-3f);
        tweens.Update(0.5f);
        // The middle reveals the direction of the turn. From 180, ending on 0 or 360 looks the
        // same on the screen, but the half-way angles are 90 and 270.
        EXPECT_NEAR(a->localRotation, 0.5f * (c.from + c.to), 1e-3f);
        tweens.Update(0.5f);
        EXPECT_NEAR(a->localRotation, c.to, 1e-3f);
    }
}

TEST_F(TweenTest, RotateZAimsAtTheAngleOnTheScreenUnderARotatedParent) {
    const ObjectRef child = Make("child", a);
    a->localRotation = 90.0f;
    child->localRotation = 0.0f;  // 90 on the screen
    tweens.RotateZ(child, 0.0f, Linear(1.0f));
    tweens.Update(1.0f);
    EXPECT_NEAR(child->WorldRotation(), 0.0f, 1e-3f);
    // The target is a world angle, so the local one has to make up for the parent: 0 - 90 = -90.
    EXPECT_NEAR(child->localRotation, -90.0f, 1e-3f);
}

TEST_F(TweenTest, RotateAroundTurnsByTheAngleWithTheSignOfTheAxis) {
    a->localRotation = 10.0f;
    b->localRotation = 10.0f;
    tweens.RotateAround(a, {0.0f, 0.0f, 1.0f}, 20.0f, Linear(1.0f));
    tweens.RotateAround(b, {0.0f, 0.0f, -1.0f}, 20.0f, Linear(1.0f));
    tweens.Update(1.0f);
    EXPECT_FLOAT_EQ(a->localRotation, 30.0f);
    // A negative z axis turns the other way: 10 - 20 = -10.
    EXPECT_FLOAT_EQ(b->localRotation, -10.0f);
}

// The same tweens in a system that runs each one's time at once.
class InstantTweenTest : public TweenTest {
protected:
    // The mode goes to the base constructor, so the system is instant from the start.
    InstantTweenTest() : TweenTest(platform::TweenMode::Instant) {}
};

TEST_F(InstantTweenTest, FiniteTweensEndAtOnceAndEndlessOnesStayOnTheirStartRunning) {
    a->localScale = {1.0f, 1.0f};
    TweenSpec shrink{.duration = 1.0f, .ease = Ease::OutQuart, .delay = 2.0f};
    // The die's roll: the shrink's completion starts the growth.
    shrink.onComplete = [this] {
        done.push_back("shrunk");
        tweens.Scale(a, {1.0f, 1.0f}, {.duration = 1.0f, .ease = Ease::OutQuart});
        EXPECT_EQ(a->localScale, (Vec2{1.0f, 1.0f})) << "set at once even from a completion";
    };
    tweens.Scale(a, {0.1f, 0.1f}, shrink);
    // No Update has run: delay and duration are skipped, and the completion ran inside the call to
    // Scale.
    EXPECT_EQ(done, (std::vector<std::string>{"shrunk"}));
    EXPECT_FALSE(tweens.IsTweening(a));

    b->localRotation = 30.0f;
    tweens.RotateAround(b, {0.0f, 0.0f, 1.0f}, 180.0f, Linear(0.7f, ENDLESS));
    // An endless tween has no end value to jump to, so it leaves the object at its start and
    // counts as running until it is cancelled.
    EXPECT_EQ(b->localRotation, 30.0f) << "where every cycle starts again";
    EXPECT_TRUE(tweens.IsTweening(b));
    tweens.Update(1.0f);
    EXPECT_EQ(b->localRotation, 30.0f);
    EXPECT_TRUE(tweens.IsTweening(b));
}

// What the game does with tweens, played once with time in frames and once instantly: both
// leave the same values once the animated one has had its time.
TEST(TweenModes, InstantTweensEndWhereAnimatedOnesEnd) {
    struct Case {
        const char* name;
        // A plain function pointer, so the outer lambdas may capture nothing and get the system
        // and the object as arguments.
        void (*play)(platform::TweenSystem& tweens, ObjectRef object);
    };
    const Case cases[] = {
        {"a walk step, eased",
         [](platform::TweenSystem& tweens, ObjectRef object) {
             tweens.Move(object, {1.0f, -2.0f, 0.0f}, {.duration = 0.3f, .ease = Ease::OutCirc});
         }},
        {"a later tween on the same property decides",
         [](platform::TweenSystem& tweens, ObjectRef object) {
             tweens.Scale(object, {0.5f, 0.5f}, {.duration = 0.3f, .ease = Ease::OutCirc});
             tweens.Scale(object, {1.0f, 1.0f}, {.duration = 0.3f, .ease = Ease::OutCirc});
         }},
        {"the die's roll, turned by the nearest angle twice",
         [](platform::TweenSystem& tweens, ObjectRef object) {
             TweenSpec shrink{.duration = 0.5f, .ease = Ease::OutQuart};
             // Captures the system by reference and the object by value, because the action runs
             // after play has returned; the loop below keeps both systems alive until then.
             shrink.onComplete = [&tweens, object] {
                 tweens.RotateZ(object, 720.0f, {.duration = 0.5f, .ease = Ease::OutQuart});
                 tweens.Scale(object, {1.0f, 1.0f}, {.duration = 0.5f, .ease = Ease::OutQuart});
             };
             // From 0 the nearest equivalent of -720 is -360. That reads as 0 again, so the later
             // 720 leads to 360, and both modes must stop there.
             tweens.RotateZ(object, -720.0f, {.duration = 0.5f, .ease = Ease::OutQuart});
             tweens.Scale(object, {0.1f, 0.1f}, shrink);
         }},
        {"a pulse that always returns to its start",
         [](platform::TweenSystem& tweens, ObjectRef object) {
             // The punch curve ends at fraction 0, so the result is the starting scale and not
             // 0.4. The instant mode therefore has to apply the easing at full progress and cannot
             // simply copy the target.
             tweens.Scale(object, {0.4f, 0.4f}, {.duration = 1.0f, .ease = Ease::Punch});
         }},
        {"a spin stopped and settled upright",
         [](platform::TweenSystem& tweens, ObjectRef object) {
             tweens.RotateAround(object, {0.0f, 0.0f, 1.0f}, 180.0f,
                                 {.duration = 0.7f, .ease = Ease::OutCubic, .repeat = ENDLESS});
             // Stopped at some point of a cycle: a third of a second in the animated system.
             if (tweens.Mode() == platform::TweenMode::Animated)
                 for (int frame = 0; frame < 20; ++frame) tweens.Update(1.0f / 60.0f);
             // After 20 frames the spin stands near 154 degrees: 0.333 s of 0.7 s is 0.476, and
             // OutCubic makes that 0.856 of 180. From there the nearest upright angle is 0, the
             // same as for the instant object, which has not turned. Past 180 it would be 360, and
             // the comparison below would fail.
             tweens.Cancel(object);
             tweens.RotateZ(object, 0.0f, {.duration = 0.5f, .ease = Ease::OutCubic});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Scene scene;
        platform::TweenSystem animated(platform::TweenMode::Animated);
        platform::TweenSystem instant(platform::TweenMode::Instant);
        const ObjectRef slow = scene.Create("slow");
        const ObjectRef fast = scene.Create("fast");
        c.play(animated, slow);
        c.play(instant, fast);
        // Two seconds outlast the longest case, such as the roll with its two halves of 0.5 s.
        for (int frame = 0; frame < 120; ++frame) animated.Update(1.0f / 60.0f);
        EXPECT_EQ(slow->localPosition, fast->localPosition);
        EXPECT_EQ(slow->localScale, fast->localScale);
        EXPECT_NEAR(slow->localRotation, fast->localRotation, 1e-4f);
        // Equal counts show that neither mode holds on to a tween the other has finished.
        EXPECT_EQ(animated.RunningCount(), instant.RunningCount());
    }
}

// The play button's colour cycle restarts itself from its own completion.
TEST_F(InstantTweenTest, ASelfRestartingChainRunsOneLinkPerUpdate) {
    int links = 0;
    // Declared before it is assigned so that the lambda can refer to it by name.
    std::function<void()> next;
    next = [&] {
        ++links;
        // The red value follows the parity of the link: 0 for the first, 1 for the second. Reading
        // 1 below proves that the second link has set its colour.
        tweens.Tint(a, {links % 2 == 0 ? 1.0f : 0.0f, 0.0f, 0.0f, 1.0f},
                    {.duration = 1.0f, .delay = 1.0f, .onComplete = next});
    };
    // The first Tint completes within its own call and runs the second link. The completion of the
    // second is held back for the next Update; running it at once would recurse without end.
    next();
    EXPECT_EQ(links, 2) << "the first link completes at once, the one it starts waits";
    EXPECT_EQ(a->sprite->tint.r, 1.0f) << "but its value is already set";
    // One short frame is enough to release the held completion, although the link asks for a
    // second of delay and one of duration. It runs one more link, whose own completion waits
    // again.
    tweens.Update(1.0f / 60.0f);
    EXPECT_EQ(links, 3);
    EXPECT_TRUE(tweens.IsTweening(a));
    // Ends the chain before the test returns: the pending action refers to links and next, which
    // are locals.
    tweens.CancelAll(false);
    tweens.Update(1.0f / 60.0f);
    EXPECT_EQ(links, 3);
}

}  // namespace
