#include "platform/sdl/FramePacer.h"

#include <thread>

namespace platform {

namespace {
constexpr double FRAMES_PER_SECOND_WITHOUT_VSYNC = 60.0;
// Under vsync the present returns once per refresh; a frame that comes this much sooner
// means the present did not wait.
constexpr double SHARE_OF_REFRESH_UNDER_VSYNC = 0.9;
}  // namespace

FramePacer::FramePacer(double periodSeconds)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(periodSeconds))),
      next_(Clock::now()) {}

double FramePacer::PeriodFor(bool vsync, int refreshRate) {
    if (!vsync || refreshRate <= 0) return 1.0 / FRAMES_PER_SECOND_WITHOUT_VSYNC;
    return SHARE_OF_REFRESH_UNDER_VSYNC / refreshRate;
}

void FramePacer::WaitForNextFrame() {
    Clock::time_point now = Clock::now();
    if (now < next_) {
        std::this_thread::sleep_until(next_);
        now = next_;
    }
    next_ = now + period_;
}

}  // namespace platform
