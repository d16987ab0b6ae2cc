#include "platform/sdl/SettingsPath.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {

namespace {
constexpr const char* DATA_HOME = "XDG_DATA_HOME";
constexpr const char* SETTINGS_FILE = "settings.json";
}  // namespace

SettingsPlace SettingsFilePath(std::string_view organisation, std::string_view application) {
    const char* dataHome = std::getenv(DATA_HOME);
    const bool emptyDataHome = dataHome && *dataHome == '\0';
    if (emptyDataHome) unsetenv(DATA_HOME);
    char* folder =
        SDL_GetPrefPath(std::string(organisation).c_str(), std::string(application).c_str());
    if (emptyDataHome) setenv(DATA_HOME, "", 1);
    if (!folder)
        return {{}, std::string("there is no folder for the settings (") + SDL_GetError() + ")"};
    SettingsPlace place{std::filesystem::path(folder) / SETTINGS_FILE, {}};
    SDL_free(folder);
    return place;
}

}  // namespace platform
