#pragma once

#include <chrono>

namespace platform {

// Keeps the window's loop from spinning a core: each frame starts at least one period after
// the one before, sleeping when it would start sooner. With vsync the present already waits
// for the display and the period is set a little shorter than the refresh, so the pacer only
// steps in where a driver reports vsync but does not wait.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double periodSeconds);
    // The period for a display of `refreshRate` frames a second: 1/60 s without vsync.
    static double PeriodFor(bool vsync, int refreshRate);

    // Sleeps until the next frame may start.
    void WaitForNextFrame();
    // After a pause (the window was hidden) the next frame starts at once.
    void Restart() { next_ = Clock::now(); }

private:
    Clock::duration period_;
    Clock::time_point next_;
};

}  // namespace platform
