#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Easing.h"

namespace platform {

// A repeat without end.
inline constexpr int ENDLESS = -1;

// How one tween runs, written with its fields named:
// {.duration = SPIN_SECONDS, .ease = Ease::OutCubic, .repeat = ENDLESS}. Durations and delays
// are seconds of game time.
struct TweenSpec {
    // Stands first so that a timing by position ({0.5f, Ease::OutCubic, ...}) does not
    // compile; named fields pass it by.
    struct ByNameOnly {
        ByNameOnly() = default;
    };
    [[no_unique_address]] ByNameOnly byNameOnly = {};
    float duration = 0.0f;
    Ease ease = Ease::Linear;
    float delay = 0.0f;
    // Extra cycles, or ENDLESS. Each cycle starts again from the value the tween began with.
    int repeat = 0;
    std::function<void()> onComplete = {};  // after the last cycle, or on CancelAll(true)
};

enum class TweenProperty { Position, Scale, Rotation, Color };

// Identifies one started tween; a stale id (finished or cancelled) does nothing.
struct TweenId {
    std::uint64_t value = 0;
    friend bool operator==(TweenId, TweenId) = default;
};

// How time passes for the tweens of a system, chosen when it is made.
enum class TweenMode {
    Animated,  // tweens advance by the time given to Update
    // The whole of a tween's time passes as it starts, for headless runs that want only the
    // values the rules leave (see the rules below).
    Instant,
};

// Tweens of scene objects. They belong to the object they animate. Rules written once here:
// - A tween reads its start value when it first advances after its delay (so it starts from
//   wherever the object is then) and writes its value on every advance.
// - Tweens advance in the order they were started, so the one started later on the same
//   property of the same object decides the value.
// - A cycle that ends within a frame carries the rest of the frame into the next cycle.
// - Completion actions of the tweens that end in an Update run after every tween has
//   advanced, in start order. A tween started while tweens are advancing (from a completion
//   action) first advances on the next Update.
// - A zero duration completes on its first advance. Negative or non-finite durations and
//   delays count as zero, any negative repeat as endless.
// - A tween whose object was destroyed (or, for a tint, has no sprite renderer) ends
//   silently, without its completion action; one started on such an object does nothing and
//   returns an empty id.
// - Instant mode: a tween advances once as it starts, past its delay and its whole time. A
//   finite tween writes its end value and runs its completion action then, and is done. An
//   endless tween stands where an animated one stands at every boundary of its cycles, on
//   the value it began with, and runs until it is cancelled, so IsTweening answers as it
//   would. One exception keeps a chain that restarts itself from never returning: a finite
//   tween with a completion action of its own that is started from a completion action
//   writes its end value at once but completes on the next Update.
// Nothing here allocates per Update in steady state: tweens live in one vector, reserved up
// front and compacted in place.
class TweenSystem {
public:
    explicit TweenSystem(TweenMode mode = TweenMode::Animated);

    // Local position (depth kept from the target).
    TweenId Move(ObjectRef object, Vec3 target, TweenSpec timing);
    TweenId Scale(ObjectRef object, Vec2 target, TweenSpec timing);
    // Rotation about z to an absolute angle on the screen (the world angle; the local rotation
    // is written so the world angle follows) by the nearest-angle rule: from the current angle
    // read in [0, 360), of target, target + 360 and target - 360 the nearest is taken, the
    // target itself only when strictly nearest. Each cycle goes from that start to that end.
    TweenId RotateZ(ObjectRef object, float targetDegrees, TweenSpec timing);
    // Rotation about a local axis by a relative angle. In 2D only the z component of the axis
    // counts: (0, 0, 1) turns by +degrees, (0, 0, -1) by -degrees; an axis in the plane does
    // not turn the object.
    TweenId RotateAround(ObjectRef object, Vec3 axis, float degrees, TweenSpec timing);
    // Tint of the object's sprite renderer.
    TweenId Tint(ObjectRef object, Color target, TweenSpec timing);

    // Cancels every running tween; with `runCompletions`, the completion actions of the
    // cancelled tweens then run in start order (tweens they start are kept). Called from a
    // completion action, they run right after that action returns.
    void CancelAll(bool runCompletions);
    // Cancels every tween of one object, without completion actions.
    void Cancel(ObjectRef object);
    void Cancel(TweenId id);
    bool IsTweening(ObjectRef object) const {
        // A destroyed object has no running tween, whatever its tweens say.
        for (const Tween& tween : tweens_)
            if (tween.alive && tween.object == object) return static_cast<bool>(object);
        return false;
    }
    std::size_t RunningCount() const;

    TweenMode Mode() const { return mode_; }

    void Update(float dt);

private:
    // What a tween changes, from where to where.
    struct Motion {
        TweenProperty property = TweenProperty::Position;
        bool relative = false;
        float from[4] = {};
        float to[4] = {};  // as given until the tween begins; RotateAround: the angle
    };
    struct Tween {
        std::uint64_t id = 0;
        ObjectRef object;
        Motion motion;
        bool started = false;  // start values read, targets resolved
        bool settled = false;  // instant mode: advanced as it started, nothing left to write
        bool alive = true;
        double elapsed = 0.0;  // seconds into the current cycle; negative during the delay
        int repeatsLeft = 0;   // -1 endless
        TweenSpec timing;
    };
    TweenId Start(ObjectRef object, TweenProperty property, const float* target, bool relative,
                  TweenSpec&& timing);
    // Instant mode: the one advance of a tween as it starts.
    TweenId AdvanceAtStart(ObjectRef object, SceneObject& animated, Motion motion,
                           TweenSpec&& timing);
    // Keeps the tween to advance in Updates; `settled` when instant mode has advanced it.
    TweenId Keep(ObjectRef object, const Motion& motion, TweenSpec&& timing, bool settled);
    // The local rotation that ends a RotateZ to `targetDegrees`, and the one it starts from.
    static float NearestLocalTarget(const SceneObject& object, float targetDegrees,
                                    float& localStart);
    // Reads the start values; false when there is nothing to animate.
    static bool Begin(const SceneObject& object, Motion& motion);
    // Writes from + (to - from) * fraction; false when there is nothing to animate.
    static bool Write(SceneObject& object, const Motion& motion, float fraction);
    void Step(Tween& tween, double dt);
    void Finish(Tween& tween);
    void RunCompletions();
    void Compact();

    std::vector<Tween> tweens_;
    std::vector<std::function<void()>> pendingCompletions_;
    std::uint64_t nextId_ = 1;
    bool updating_ = false;
    bool runningCompletions_ = false;
    TweenMode mode_;
};

}  // namespace platform
