#pragma once

#include "platform/input/Input.h"
#include "platform/scene/View.h"

union SDL_Event;

namespace platform {

// The window measured twice: in the points its events speak of, and in the pixels the renderer
// draws. On a high-density screen there are more pixels than points.
struct WindowGeometry {
    int pointsWide = 0;
    int pointsHigh = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
};

// What an event asks of the window beyond the game's input.
enum class WindowChange { None, Quit, Hidden, Shown };

// Turns one SDL event into the game's input: a left press or a finger down is a tap at the
// world point under it (presses that SDL made up from a touch, and touches it made up from
// the mouse, are dropped, so a tap never arrives twice); Escape and the Android back key are
// Back; P, S and T are themselves, Backspace is Erase and Return Enter (held keys do not
// repeat); typed text (SDL's text input) and Ctrl+V's clipboard text are Input's typed text.
WindowChange TranslateEvent(const SDL_Event& event, Input& input, const View& view,
                            const WindowGeometry& geometry);

}  // namespace platform
