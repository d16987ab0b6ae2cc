/*
 * Animates the position, scale, rotation and tint of scene objects. The public starters pack their
 * target into four floats and go through Start, which keeps a tween for later updates or, in
 * instant mode, writes its end value at once. Update steps the tweens held when it began: Begin
 * reads the start values once the delay is over, Write blends towards the target, and Finish
 * queues the completion action. Ended tweens are only marked during that walk; Compact then
 * removes them, and RunCompletions runs the queued actions last.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

// Both lists can grow past these counts; up to them, adding an entry does not reallocate.
constexpr std::size_t RESERVED_TWEENS = 512;
constexpr std::size_t RESERVED_COMPLETIONS = 64;

// Sets a flag for the length of a scope, exceptions included.
class ScopedFlag {
public:
    // The flag must be clear beforehand, since the destructor sets it to false and does not
    // restore an earlier value.
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

float NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

// Degrees folded into [0, 360).
float Folded(float degrees) {
    if (degrees >= 0.0f && degrees < 360.0f) return degrees;  // what fmod gives, without it
    const float folded = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -390 gives -30 and then 330. A tiny negative such as -1e-6 would
    // round to 360 itself, outside the range, and becomes 0.
    if (folded < 0.0f) return folded + 360.0f < 360.0f ? folded + 360.0f : 0.0f;
    return folded;
}

}  // namespace

TweenSystem::TweenSystem(TweenMode mode) : mode_(mode) {
    tweens_.reserve(RESERVED_TWEENS);
    pendingCompletions_.reserve(RESERVED_COMPLETIONS);
}

TweenId TweenSystem::Move(ObjectRef object, Vec3 target, TweenSpec timing) {
    const float values[4] = {target.x, target.y, target.z, 0.0f};
    return Start(object, TweenProperty::Position, values, false, std::move(timing));
}

TweenId TweenSystem::Scale(ObjectRef object, Vec2 target, TweenSpec timing) {
    const float values[4] = {target.x, target.y, 0.0f, 0.0f};
    return Start(object, TweenProperty::Scale, values, false, std::move(timing));
}

TweenId TweenSystem::RotateZ(ObjectRef object, float targetDegrees, TweenSpec timing) {
    const float values[4] = {targetDegrees, 0.0f, 0.0f, 0.0f};
    return Start(object, TweenProperty::Rotation, values, false, std::move(timing));
}

TweenId TweenSystem::RotateAround(ObjectRef object, Vec3 axis, float degrees, TweenSpec timing) {
    // Only the sign of the axis's z counts: 90 degrees about (0, 0, -1) is a turn of -90, and an
    // axis without a z part gives no turn.
    const float turn = axis.z > 0.0f ? degrees : axis.z < 0.0f ? -degrees : 0.0f;
    const float values[4] = {turn, 0.0f, 0.0f, 0.0f};
    return Start(object, TweenProperty::Rotation, values, true, std::move(timing));
}

TweenId TweenSystem::Tint(ObjectRef object, Color target, TweenSpec timing) {
    const float values[4] = {target.r, target.g, target.b, target.a};
    return Start(object, TweenProperty::Color, values, false, std::move(timing));
}

TweenId TweenSystem::Start(ObjectRef object, TweenProperty property, const float* target,
                           bool relative, TweenSpec&& timing) {
    SceneObject* animated = object.Get();
    // Nothing is started here, and the completion action is dropped without running.
    if (!animated || (property == TweenProperty::Color && !animated->sprite)) return {};
    const Motion motion{property, relative, {}, {target[0], target[1], target[2], target[3]}};
    if (mode_ == TweenMode::Instant)
        return AdvanceAtStart(object, *animated, motion, std::move(timing));
    return Keep(object, motion, std::move(timing), false);
}

// Skips delay, duration and repeats: a finite tween gets its end value now, while an endless one
// is written at fraction 0 and kept until cancelled.
TweenId TweenSystem::AdvanceAtStart(ObjectRef object, SceneObject& animated, Motion motion,
                                    TweenSpec&& timing) {
    const bool endless = timing.repeat < 0;
    // Punch ends at fraction 0, so its end value is the start value and not the target.
    const float fraction = endless ? 0.0f : Evaluate(timing.ease, 1.0f);
    if (!Begin(animated, motion) || !Write(animated, motion, fraction)) return {};
    // Inside a completion action, the new tween's own action waits for a later Update. Queued here
    // instead, it would run in the same loop, and an action that starts its own tween again would
    // never let that loop end.
    if (endless || (timing.onComplete && runningCompletions_))
        return Keep(object, motion, std::move(timing), true);
    if (timing.onComplete) {
        pendingCompletions_.push_back(std::move(timing.onComplete));
        RunCompletions();
    }
    return {nextId_++};
}

TweenId TweenSystem::Keep(ObjectRef object, const Motion& motion, TweenSpec&& timing,
                          bool settled) {
    Tween tween;
    tween.id = nextId_++;
    tween.object = object;
    tween.motion = motion;
    tween.started = settled;
    tween.settled = settled;
    timing.duration = NonNegative(timing.duration);
    timing.delay = NonNegative(timing.delay);
    tween.repeatsLeft = timing.repeat < 0 ? -1 : timing.repeat;
    // The delay is negative time: with a delay of 0.5, a first step of 0.6 leaves elapsed at 0.1,
    // so the excess already counts as motion.
    tween.elapsed = -static_cast<double>(timing.delay);
    tween.timing = std::move(timing);
    tweens_.push_back(std::move(tween));
    return {tweens_.back().id};
}

// Nearest-angle rule on the world angle; the parents' share is taken back off so the local
// rotation can be written.
float TweenSystem::NearestLocalTarget(const SceneObject& object, float targetDegrees,
                                             float& localStart) {
    const float world = object.WorldRotation();
    const float parents = world - object.localRotation;
    const float current = Folded(world);
    // From 350 to a target of 10, the candidates are 10, 370 and -350; 370 is only 20 away and
    // wins. In a tie the shifted angle wins: from 0 to 180 the result is -180. Only one turn
    // either way is tried.
    float nearest = targetDegrees;
    for (const float other : {targetDegrees + 360.0f, targetDegrees - 360.0f})
        if (std::fabs(other - current) <= std::fabs(nearest - current)) nearest = other;
    // The start is folded too, so the first write may shift localRotation by whole turns.
    localStart = current - parents;
    return nearest - parents;
}

// Takes the object's values at the moment of the call, so a delayed tween starts from wherever the
// object is by then. False means there is no sprite to tint.
bool TweenSystem::Begin(const SceneObject& object, Motion& motion) {
    float* from = motion.from;
    switch (motion.property) {
        case TweenProperty::Position:
            from[0] = object.localPosition.x;
            from[1] = object.localPosition.y;
            break;
        case TweenProperty::Scale:
            from[0] = object.localScale.x;
            from[1] = object.localScale.y;
            break;
        case TweenProperty::Color: {
            if (!object.sprite) return false;
            const Color tint = object.sprite->tint;
            from[0] = tint.r;
            from[1] = tint.g;
            from[2] = tint.b;
            from[3] = tint.a;
            break;
        }
        case TweenProperty::Rotation: {
            if (motion.relative) {
                from[0] = object.localRotation;
                // Turns the relative angle into an absolute target: from 30, a turn of 90 gives
                // 120. A second Begin on the same motion would add the start again.
                motion.to[0] += from[0];
                break;
            }
            motion.to[0] = NearestLocalTarget(object, motion.to[0], from[0]);
            break;
        }
    }
    return true;
}

bool TweenSystem::Write(SceneObject& object, const Motion& motion, float fraction) {
    // Fractions below 0 go past the start: from 10 to 20, Punch's -0.172062 gives about 8.28.
    const auto at = [&](int k) { return std::lerp(motion.from[k], motion.to[k], fraction); };
    switch (motion.property) {
        // Only x and y are blended; z takes its target value with the first write.
        case TweenProperty::Position: object.localPosition = {at(0), at(1), motion.to[2]}; break;
        case TweenProperty::Scale: object.localScale = {at(0), at(1)}; break;
        case TweenProperty::Rotation: object.localRotation = at(0); break;
        case TweenProperty::Color:
            if (!object.sprite) return false;
            object.sprite->tint = {at(0), at(1), at(2), at(3)};
            break;
    }
    return true;
}

void TweenSystem::Step(Tween& tween, double dt) {
    tween.elapsed += dt;
    if (tween.elapsed < 0.0) return;  // still in its delay
    SceneObject* object = tween.object.Get();
    if (!object || (!tween.started && !Begin(*object, tween.motion))) {
        // The tween ends without Finish, so its completion action does not run.
        tween.alive = false;
        return;
    }
    tween.started = true;
    const double duration = tween.timing.duration;
    const Ease ease = tween.timing.ease;
    if (tween.elapsed >= duration) {
        // One step may span several cycles. With duration 1, elapsed 2.5 and 3 repeats left,
        // cycles is 2: 1 repeat remains and elapsed becomes 0.5. With 1 repeat left, the same step
        // would end the tween.
        const double cycles = duration > 0.0 ? std::floor(tween.elapsed / duration) : 0.0;
        const bool last = tween.repeatsLeft == 0 || (tween.repeatsLeft > 0 && cycles > tween.repeatsLeft);
        if (last || duration <= 0.0) {
            // An endless tween of no duration stays at its end value until cancelled.
            if (!Write(*object, tween.motion, Evaluate(ease, 1.0f))) tween.alive = false;
            else if (tween.repeatsLeft >= 0) Finish(tween);
            return;
        }
        // Here cycles is at most repeatsLeft, so the cast fits and the count cannot fall below
        // zero, which would mean endless.
        if (tween.repeatsLeft > 0) tween.repeatsLeft -= static_cast<int>(cycles);
        tween.elapsed -= cycles * duration;
    }
    // Duration is above zero here, since a tween without one has returned in the branch above.
    if (!Write(*object, tween.motion, Evaluate(ease, static_cast<float>(tween.elapsed / duration))))
        tween.alive = false;
}

// Only queues the action: run during Update's walk, it could start a tween and reallocate the list
// under the reference Update holds.
void TweenSystem::Finish(Tween& tween) {
    tween.alive = false;
    if (tween.timing.onComplete) pendingCompletions_.push_back(std::move(tween.timing.onComplete));
}

void TweenSystem::RunCompletions() {
    // A loop further out runs what was added.
    if (runningCompletions_ || pendingCompletions_.empty()) return;
    ScopedFlag running(runningCompletions_);
    try {
        // By index: an action may add more (CancelAll(true)), which run in turn.
        for (std::size_t i = 0; i < pendingCompletions_.size(); ++i) {
            // Moved out before the call, since an action that queues more can reallocate the list
            // it was stored in.
            const std::function<void()> action = std::move(pendingCompletions_[i]);
            if (action) action();
        }
    } catch (...) {
        // Actions queued behind the one that threw are dropped, so no later call runs them.
        pendingCompletions_.clear();
        throw;
    }
    pendingCompletions_.clear();
}

// Shifts the remaining tweens, in order, so it has to wait until a walk by index is over.
void TweenSystem::Compact() {
    std::erase_if(tweens_, [](const Tween& tween) { return !tween.alive; });
}

// Objects stay as last written. With runCompletions, the actions of endless tweens run too; called
// from an action, this only queues them for the loop already running.
void TweenSystem::CancelAll(bool runCompletions) {
    for (Tween& tween : tweens_) {
        if (!tween.alive) continue;
        tween.alive = false;
        if (runCompletions && tween.timing.onComplete)
            pendingCompletions_.push_back(std::move(tween.timing.onComplete));
    }
    Compact();
    RunCompletions();
}

// Actions of the cancelled tweens do not run, but one that Finish has already queued still does.
void TweenSystem::Cancel(ObjectRef object) {
    for (Tween& tween : tweens_)
        if (tween.object == object) tween.alive = false;
    Compact();
}

void TweenSystem::Cancel(TweenId id) {
    for (Tween& tween : tweens_)
        if (tween.id == id.value) tween.alive = false;
    Compact();
}

std::size_t TweenSystem::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& tween) {
        return tween.alive && tween.object;
    }));
}

void TweenSystem::Update(float dt) {
    if (updating_) return;  // asked from a completion action: the running Update goes on
    ScopedFlag updating(updating_);
    // A negative, NaN or infinite dt still walks the tweens with a step of zero, so one with
    // neither delay nor duration finishes.
    const double step = std::isfinite(dt) && dt > 0.0f ? dt : 0.0;
    // Tweens started from here on first advance on the next Update.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = tweens_[i];
        if (!tween.alive) continue;
        // A settled tween's value was written when it started; a finite one only has its
        // completion left, and an endless one stays until cancelled.
        if (!tween.settled) {
            Step(tween, step);
        } else if (tween.repeatsLeft >= 0) {
            Finish(tween);
        }
    }
    Compact();
    RunCompletions();
}

}  // namespace platform
