#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/scene/Math.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

// What the game hands the window's loop.
struct WindowLoop {
    FrameLoop& frame;
    Input& input;  // the input the frame reads
    const Scene& scene;
    const View& view;
    std::function<Color()> clearColor;
    // The drawing's new size in pixels: refit the board, re-anchor the screens. The loop
    // prewarms the drawer after it.
    std::function<void(int width, int height)> onResize;
    const bool& quitRequested;  // the loop ends before the next frame once this is set
    // From when the time to the first frame counts.
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

struct WindowRun {
    std::uint64_t frames = 0;
    double secondsToFirstFrame = 0.0;  // from startedAt until the first frame was presented
};

// Runs the game in the window until it is closed or quitting is asked: events into input,
// FrameLoop::Frame with the real seconds since the last frame, draw, present; paced by vsync
// or by sleeping to the next 1/60 s. While the window is minimised or hidden it sleeps in
// SDL_WaitEvent: no frames, no game time. The drawer is prewarmed at the first frame (see
// WindowFrames) and after every resize.
WindowRun RunWindow(SdlWindow& window, const WindowLoop& loop);

}  // namespace platform
