// What the page's own text field brings (a phone's on-screen keyboard, a word it completed or
// corrected, a paste), handed to the game as SDL's text input and Backspace, the way a real
// keyboard's keys on the canvas come. Called by GamePage.js.

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>

namespace {

void PushBackspace(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    event.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&event);
}

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

// UTF-8 text typed into the field. SDL's text event holds a few bytes: longer text goes in
// pieces, each cut between two characters.
extern "C" EMSCRIPTEN_KEEPALIVE void ludo_page_typed(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::size_t piece = std::min(left, sizeof(event.text.text) - 1);
        while (piece < left && piece > 0 && ContinuesCharacter(text[piece])) --piece;
        if (piece == 0) return;  // not UTF-8: nothing more of it
        std::memcpy(event.text.text, text, piece);
        SDL_PushEvent(&event);
        text += piece;
        left -= piece;
    }
}

// One character erased in the field: Backspace, pressed and let go.
extern "C" EMSCRIPTEN_KEEPALIVE void ludo_page_erased() {
    PushBackspace(SDL_KEYDOWN);
    PushBackspace(SDL_KEYUP);
}
