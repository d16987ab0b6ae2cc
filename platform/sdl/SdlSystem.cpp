#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include <string>

namespace platform {

bool SdlSystem::OpenUrl(std::string_view url) {
    if (!AllowWebLink(url, log_)) return false;
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    log_.Write("Cannot open link " + link + ": " + SDL_GetError());
    return false;
}

}  // namespace platform
