/*
 * Drives WindowFrames in a blocking loop, with a paced wait after each drawn pass, and returns the
 * run's totals once a pass reports the end.
 */
#include "platform/sdl/WindowLoop.h"

#include "platform/sdl/FramePacer.h"
#include "platform/sdl/WindowFrames.h"

namespace platform {

WindowRun RunWindow(SdlWindow& window, const WindowLoop& loop) {
    FramePacer pacer(FramePacer::PeriodFor(window.Vsync(), window.RefreshRate()));
    WindowFrames frames(window, loop);
    for (;;) {
        const WindowFrames::Pass pass = frames.Next(WindowFrames::WhileHidden::Wait);
        if (pass == WindowFrames::Pass::Ended) break;
        // The time spent hidden belongs to no frame, so the pacer restarts before its next wait.
        if (pass == WindowFrames::Pass::Resumed) pacer.Restart();
        pacer.WaitForNextFrame();
    }
    return frames.Run();
}

}  // namespace platform
