#include "platform/files/FileSettingsStore.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "platform/files/ReplaceFile.h"

namespace platform {

namespace fs = std::filesystem;

FileSettingsStore::FileSettingsStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
    Load();
}

void FileSettingsStore::Load() {
    std::error_code error;
    const fs::file_status status = fs::status(file_, error);
    if (status.type() == fs::file_type::not_found) return;  // first start
    std::ifstream in;
    if (fs::is_regular_file(status)) in.open(file_, std::ios::binary);
    if (!in.is_open()) {
        log_.Write("Settings file " + file_.string() + " cannot be read; using the defaults");
        return;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<SettingsValues> values = ParseSettingsText(text);
    if (!values) {
        log_.Write("Settings file " + file_.string() +
                   " is damaged (not a JSON object of integers); using the defaults");
        return;
    }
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
