/*
 * Passes links, text entry and copied text to SDL, and turns a failed link or copy into a log line
 * and false.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

namespace platform {

bool SdlSystem::Open(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    log_.Write("Cannot open link " + link + ": " + SDL_GetError());
    return false;
}

void SdlSystem::StartTextEntry() { SDL_StartTextInput(); }

void SdlSystem::StopTextEntry() { SDL_StopTextInput(); }

bool SdlSystem::CopyText(std::string_view text) {
    // SDL needs a null-terminated string, which a string_view does not promise.
    if (SDL_SetClipboardText(std::string(text).c_str()) == 0) return true;
    log_.Write(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
    return false;
}

}  // namespace platform
