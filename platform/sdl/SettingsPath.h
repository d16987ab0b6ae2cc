#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Where a file of the game's own lives, or why there is no such place.
struct SettingsPlace {
    std::filesystem::path file;  // empty when there is none
    std::string error;           // why, when there is none
};

// SDL's folder for this game's own files, made when missing, plus `fileName`; the error
// names what the file is for (`purpose`, "the settings"). An empty XDG_DATA_HOME counts as
// unset (SDL would otherwise take it for the root folder).
SettingsPlace UserFilePath(std::string_view organisation, std::string_view application,
                           std::string_view fileName, std::string_view purpose);
// The same for "settings.json".
SettingsPlace SettingsFilePath(std::string_view organisation, std::string_view application);

}  // namespace platform
