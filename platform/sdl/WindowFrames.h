#pragma once

#include <chrono>

#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowLoop.h"

namespace platform {

// The window's loop one pass at a time, for a caller that owns the loop: the desktop's loop
// that paces itself, or a browser's animation frames. A pass reads the events into the input,
// refits after a resize, then runs a frame with the real seconds since the one before and
// draws it. The drawer is prewarmed once the frames are made, the first frame making only what
// it shows and the rest made right after it, and in full after every resize.
class WindowFrames {
public:
    // What a pass does while the window is hidden: sleep in SDL_WaitEvent until it is shown
    // again (the desktop), or return at once (a page, whose animation frames stop while its
    // tab is hidden).
    enum class WhileHidden { Wait, Skip };
    // Whether the frame advances game time by the real seconds, or only draws (game time
    // then passes by other means, as a script's commands).
    enum class GameTime { Runs, Stands };
    enum class Pass {
        Drawn,
        Resumed,  // drawn, the first after a time hidden, which passed no game time
        Hidden,   // nothing drawn (WhileHidden::Skip only)
        Ended,    // closed, or quitting was asked
    };

    WindowFrames(SdlWindow& window, const WindowLoop& loop);

    Pass Next(WhileHidden whileHidden, GameTime time = GameTime::Runs);
    // What a pass does before its frame: the pending events into the input, a refit after a
    // resize. For a caller that runs frames of its own in between (a script's), so that what
    // the person did so far lands in the first of them. False once the window was closed.
    bool TakeEvents(WhileHidden whileHidden);
    const WindowRun& Run() const { return run_; }

private:
    using Clock = std::chrono::steady_clock;

    SdlWindow& window_;
    const WindowLoop& loop_;
    WindowRun run_;
    Clock::time_point last_;
    bool wasHidden_ = false;
    bool closed_ = false;
};

}  // namespace platform
