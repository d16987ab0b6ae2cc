#include "platform/files/FileSettingsStore.h"

#include <optional>
#include <system_error>
#include <variant>

#include "platform/files/ReplaceFile.h"
#include "platform/files/WholeFile.h"

namespace platform {

namespace fs = std::filesystem;

FileSettingsStore::FileSettingsStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
    RemoveLeftoverTemporaries(file_);
    Load();
}

void FileSettingsStore::Load() {
    const auto unusable = [this](const std::string& why) {
        log_.Write("Settings file " + file_.string() + " " + why + "; using the defaults");
    };
    const std::variant<std::string, FileFault> text = ReadWholeFile(file_, KEPT_FILE_LIMIT);
    if (const auto* fault = std::get_if<FileFault>(&text)) {
        if (fault->kind == FileFault::Kind::NotFound) return;  // first start
        return unusable(fault->Reason());
    }
    std::optional<SettingsValues> values = ParseSettingsText(std::get<std::string>(text));
    if (!values) return unusable("is damaged (not a JSON object of integers)");
    values_ = std::move(*values);
}

// The whole file replaced atomically: a crash at any point leaves either the old file or the new
// one, never a part of either.
void FileSettingsStore::Keep(std::string_view, int) {
    MakeFolderOf(file_);
    const std::optional<std::string> error = ReplaceFileAtomically(file_, SettingsText(values_));
    if (error)
        log_.Write("Could not save settings to " + file_.string() + ": " + *error);
}

}  // namespace platform
