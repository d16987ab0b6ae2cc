/*
 * Opens a link through SDL, logging SDL's reason and returning false on failure.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

namespace platform {

bool SdlSystem::Open(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    log_.Write("Cannot open link " + link + ": " + SDL_GetError());
    return false;
}

}  // namespace platform
