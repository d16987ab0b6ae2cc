/*
 * Sorts SDL events into taps, key presses and typed text, which go to the Input, and window
 * changes, which go back to the caller. Both mouse and finger positions are first brought to
 * renderer pixels and then through the View to a world point. Nothing is remembered between
 * events, so the view and geometry passed in must be those in force for the event.
 */
#include "platform/sdl/EventInput.h"

#include <SDL.h>

#include <optional>

namespace platform {

namespace {

std::optional<Key> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_p: return Key::P;
        case SDLK_s: return Key::S;
        case SDLK_t: return Key::T;
        case SDLK_BACKSPACE: return Key::Erase;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

// Other window events, such as a move or a resize, give None.
WindowChange ChangeOf(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return WindowChange::Hidden;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return WindowChange::Shown;
        default: return WindowChange::None;
    }
}

// Ctrl+V (Cmd+V on a Mac) pastes the clipboard's text as typed text.
bool IsPaste(const SDL_KeyboardEvent& key) {
    return key.keysym.sym == SDLK_v && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
}

// SDL hands over a clipboard string that the caller must release with SDL_free, so it is freed
// once Type returns.
void Paste(Input& input) {
    if (SDL_HasClipboardText() != SDL_TRUE) return;
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return;
    input.Type(text);
    SDL_free(text);
}

void TapAtPixel(Vec2 pixel, Input& input, const View& view, const WindowGeometry& geometry) {
    input.Tap(view.PixelToWorld(pixel, geometry.pixelsWide, geometry.pixelsHigh));
}

}  // namespace

WindowChange TranslateEvent(const SDL_Event& event, Input& input, const View& view,
                            const WindowGeometry& geometry) {
    switch (event.type) {
        case SDL_QUIT: return WindowChange::Quit;
        case SDL_WINDOWEVENT: return ChangeOf(event.window);
        case SDL_KEYDOWN:
            // The paste test comes before the repeat test, so holding Ctrl+V pastes again with
            // each repeat, while a held mapped key is pressed once.
            if (IsPaste(event.key)) Paste(input);
            if (event.key.repeat == 0)
                if (const std::optional<Key> key = KeyOf(event.key.keysym.sym))
                    input.PressKey(*key);
            return WindowChange::None;
        case SDL_TEXTINPUT: input.Type(event.text.text); return WindowChange::None;
        case SDL_MOUSEBUTTONDOWN:
            // The point sizes are divisors below, so a window with no width or height takes no
            // mouse taps.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID &&
                geometry.pointsWide > 0 && geometry.pointsHigh > 0) {
                // With 800 points across 1600 pixels this is 2, and a press at x 100 lands on
                // pixel 100.5 * 2 = 201.
                const float perPointX =
                    static_cast<float>(geometry.pixelsWide) / geometry.pointsWide;
                const float perPointY =
                    static_cast<float>(geometry.pixelsHigh) / geometry.pointsHigh;
                // The centre of the point pressed.
                TapAtPixel({(static_cast<float>(event.button.x) + 0.5f) * perPointX,
                            (static_cast<float>(event.button.y) + 0.5f) * perPointY},
                           input, view, geometry);
            }
            return WindowChange::None;
        case SDL_FINGERDOWN:
            // SDL gives finger positions as fractions of the window, so they scale by pixels
            // directly: 0.25 of 1600 is pixel 400.
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
                TapAtPixel({event.tfinger.x * static_cast<float>(geometry.pixelsWide),
                            event.tfinger.y * static_cast<float>(geometry.pixelsHigh)},
                           input, view, geometry);
            return WindowChange::None;
        default: return WindowChange::None;
    }
}

}  // namespace platform
