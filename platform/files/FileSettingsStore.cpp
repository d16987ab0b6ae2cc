#include "platform/files/FileSettingsStore.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/files/KeptFileText.h"
#include "platform/files/ReplaceFile.h"

namespace platform {

namespace fs = std::filesystem;

FileSettingsStore::FileSettingsStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
    RemoveLeftoverTemporaries(file_);
    Load();
}

void FileSettingsStore::Load() {
    std::error_code error;
    const fs::file_status status = fs::status(file_, error);
    if (status.type() == fs::file_type::not_found) return;  // first start
    const auto unusable = [this](const std::string& why) {
        log_.Write("Settings file " + file_.string() + " " + why + "; using the defaults");
    };
    if (fs::is_directory(status)) return unusable("is a folder, not a file");
    // Opening anything else (a pipe, a device) could wait for ever.
    if (!fs::is_regular_file(status)) return unusable("is not a plain file");
    errno = 0;
    std::ifstream in(file_, std::ios::binary);
    if (!in.is_open()) {
        const std::error_code why(errno != 0 ? errno : EIO, std::generic_category());
        return unusable("cannot be read (" + why.message() + ")");
    }
    const std::optional<std::string> text = ReadKeptFileText(in);
    if (!text) return unusable(std::string("is damaged (larger than ") + KEPT_FILE_LIMIT + ")");
    std::optional<SettingsValues> values = ParseSettingsText(*text);
    if (!values) return unusable("is damaged (not a JSON object of integers)");
    values_ = std::move(*values);
}

// The whole file replaced atomically: a crash at any point leaves either the old file or the new
// one, never a part of either.
void FileSettingsStore::Keep(std::string_view, int) {
    std::error_code ignored;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ignored);
    const std::optional<std::string> error = ReplaceFileAtomically(file_, SettingsText(values_));
    if (error)
        log_.Write("Could not save settings to " + file_.string() + ": " + *error);
}

}  // namespace platform
