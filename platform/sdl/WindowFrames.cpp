/*
 * Runs one pass of the window's loop at a time: Next takes the events, advances the game by the
 * time since the last pass, and draws. TakeEvents also works alone between passes; what it learns
 * of hiding or closing is kept in members for the following Next. The window and the loop are held
 * by reference and must outlive this object.
 */
#include "platform/sdl/WindowFrames.h"

namespace platform {

namespace {

double SecondsBetween(std::chrono::steady_clock::time_point from,
                      std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

WindowFrames::WindowFrames(SdlWindow& window, const WindowLoop& loop)
    : window_(window), loop_(loop) {
    window_.Drawer().PlanPrewarm(loop_.scene, loop_.view);
    last_ = Clock::now();
}

bool WindowFrames::TakeEvents(WhileHidden whileHidden) {
    if (closed_) return false;
    WindowEvents events = window_.PollEvents(loop_.input, loop_.view);
    // Catches a window hidden and shown again within one poll, which Visible() alone would miss.
    if (events.hidden || !window_.Visible()) wasHidden_ = true;
    if (whileHidden == WhileHidden::Wait)
        while (!events.quit && !window_.Visible())
            events |= window_.WaitEvents(loop_.input, loop_.view);
    if (events.quit) {
        closed_ = true;
        return false;
    }
    if (events.resized) {
        const PixelSize size = window_.OutputSize();
        // Comes before Prewarm, so that textures are made for the refitted scene.
        if (loop_.onResize) loop_.onResize(size.width, size.height);
        window_.Drawer().Prewarm(loop_.scene, loop_.view);
    }
    return true;
}

WindowFrames::Pass WindowFrames::Next(WhileHidden whileHidden, GameTime time) {
    if (loop_.quitRequested || !TakeEvents(whileHidden)) return Pass::Ended;
    if (!window_.Visible()) return Pass::Hidden;
    const bool resumed = wasHidden_;
    if (resumed) {  // the time spent hidden is no game time
        last_ = Clock::now();
        wasHidden_ = false;
    }

    const Clock::time_point now = Clock::now();
    if (time == GameTime::Runs) loop_.frame.Frame(SecondsBetween(last_, now));
    // Moves on even when game time stands, so a later running frame does not receive the time that
    // stood still.
    last_ = now;
    window_.Drawer().Draw(loop_.scene, loop_.view,
                          loop_.clearColor ? loop_.clearColor() : Color{});
    if (++run_.frames == 1) {
        run_.secondsToFirstFrame = SecondsBetween(loop_.startedAt, Clock::now());
        // Before the next events are taken: no tap can open a panel that is not ready.
        window_.Drawer().PrewarmRest();
    }
    return resumed ? Pass::Resumed : Pass::Drawn;
}

}  // namespace platform
