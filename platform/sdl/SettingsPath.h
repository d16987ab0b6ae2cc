#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Where the settings file lives, or why there is no such place.
struct SettingsPlace {
    std::filesystem::path file;  // empty when there is none
    std::string error;           // why, when there is none
};

// SDL's folder for this game's own files, made when missing, plus "settings.json". An empty
// XDG_DATA_HOME counts as unset (SDL would otherwise take it for the root folder).
SettingsPlace SettingsFilePath(std::string_view organisation, std::string_view application);

}  // namespace platform
