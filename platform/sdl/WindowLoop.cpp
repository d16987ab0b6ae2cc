#include "platform/sdl/WindowLoop.h"

#include "platform/sdl/FramePacer.h"

namespace platform {

namespace {

double SecondsBetween(std::chrono::steady_clock::time_point from,
                      std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

WindowRun RunWindow(SdlWindow& window, const WindowLoop& loop) {
    using Clock = std::chrono::steady_clock;
    WindowRun run;
    FramePacer pacer(FramePacer::PeriodFor(window.Vsync(), window.RefreshRate()));
    window.Drawer().Prewarm(loop.scene, loop.view);
    Clock::time_point last = Clock::now();
    while (!loop.quitRequested) {
        WindowEvents events = window.PollEvents(loop.input, loop.view);
        const bool paused = !window.Visible();
        while (!events.quit && !window.Visible())
            events |= window.WaitEvents(loop.input, loop.view);
        if (events.quit) break;
        if (events.resized) {
            const PixelSize size = window.OutputSize();
            if (loop.onResize) loop.onResize(size.width, size.height);
            window.Drawer().Prewarm(loop.scene, loop.view);
        }
        if (paused) {  // the time spent hidden is no game time
            last = Clock::now();
            pacer.Restart();
        }

        const Clock::time_point now = Clock::now();
        loop.frame.Frame(SecondsBetween(last, now));
        last = now;
        window.Drawer().Draw(loop.scene, loop.view, loop.clearColor ? loop.clearColor() : Color{});
        if (++run.frames == 1)
            run.secondsToFirstFrame = SecondsBetween(loop.startedAt, Clock::now());
        pacer.WaitForNextFrame();
    }
    return run;
}

}  // namespace platform
