#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Scheduler.h"
#include "platform/tween/TweenSystem.h"

namespace platform {

// One frame of the game, the same in the window and headless: the input of the frame, taps
// to the topmost click area, the per-frame checks, then game time: due sequences resume and
// tweens advance. Drawing is the backend's, after the frame.
//
// Game time advances by the frame's length, but by no more than MAX_FRAME_SECONDS: after a
// hitch or a return from the background, a longer step would let a roll cancel a walk halfway
// (the roll cancels every tween without setting its end value) and leave a piece drawn off its
// cell. While paused (an advertisement covers the game) taps still reach what is on top and
// the checks that run while paused still run, but no game time passes.
class FrameLoop {
public:
    static constexpr double MAX_FRAME_SECONDS = 0.1;

    FrameLoop(Scene& scene, Scheduler& scheduler, TweenSystem& tweens, Input& input)
        : scene_(scene), scheduler_(scheduler), tweens_(tweens), input_(input) {}

    enum class When { Playing, AlsoWhilePaused };
    // A check run once a frame, after the taps, in the order added.
    void AddUpdate(std::function<void()> update, When when = When::Playing) {
        updates_.push_back({std::move(update), when});
    }

    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }

    void Frame(double seconds);
    std::uint64_t FrameCount() const { return frames_; }

private:
    struct Update {
        std::function<void()> run;
        When when;
    };

    Scene& scene_;
    Scheduler& scheduler_;
    TweenSystem& tweens_;
    Input& input_;
    std::vector<Update> updates_;
    bool paused_ = false;
    std::uint64_t frames_ = 0;
};

}  // namespace platform
