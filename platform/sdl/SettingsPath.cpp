/*
 * Builds the path of a per-user file in SDL's preference folder, or an error text when SDL gives
 * no folder.
 */
#include "platform/sdl/SettingsPath.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {

namespace {
constexpr const char* DATA_HOME = "XDG_DATA_HOME";
constexpr const char* SETTINGS_FILE = "settings.json";
}  // namespace

SettingsPlace UserFilePath(std::string_view organisation, std::string_view application,
                           std::string_view fileName, std::string_view purpose) {
    const char* dataHome = std::getenv(DATA_HOME);
    const bool emptyDataHome = dataHome && *dataHome == '\0';
    // SDL_GetPrefPath reads the environment itself, so the empty variable is removed just for the
    // call and put back afterwards.
    if (emptyDataHome) unsetenv(DATA_HOME);
    char* folder =
        SDL_GetPrefPath(std::string(organisation).c_str(), std::string(application).c_str());
    if (emptyDataHome) setenv(DATA_HOME, "", 1);
    if (!folder)
        return {{}, "there is no folder for " + std::string(purpose) + " (" + SDL_GetError() + ")"};
    SettingsPlace place{std::filesystem::path(folder) / fileName, {}};
    // The path holds its own copy of the folder name by now, so SDL's buffer can go.
    SDL_free(folder);
    return place;
}

SettingsPlace SettingsFilePath(std::string_view organisation, std::string_view application) {
    return UserFilePath(organisation, application, SETTINGS_FILE, "the settings");
}

}  // namespace platform
