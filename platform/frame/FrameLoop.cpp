#include "platform/frame/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace platform {

void FrameLoop::Frame(double seconds) {
    ++frames_;
    input_.BeginFrame();
    for (const Vec2 tap : input_.Taps()) scene_.Click(tap);
    // By index: an update may add another, which first runs in the next frame.
    for (std::size_t i = 0, n = updates_.size(); i < n; ++i)
        if (!paused_ || updates_[i].when == When::AlsoWhilePaused) updates_[i].run();
    if (paused_) return;
    const double step = std::isfinite(seconds) ? std::clamp(seconds, 0.0, MAX_FRAME_SECONDS) : 0.0;
    scheduler_.Advance(step);
    tweens_.Update(static_cast<float>(step));
}

}  // namespace platform
