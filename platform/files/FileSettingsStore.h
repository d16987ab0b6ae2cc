#pragma once

#include <filesystem>

#include "platform/files/SettingsText.h"
#include "platform/services/Log.h"
#include "platform/services/KeptSettings.h"

namespace platform {

// Settings in a small JSON object file. Every change replaces the file atomically (written to a
// temporary file beside it, flushed, then renamed over it), so an interrupted write leaves the
// old file whole; two programs on one file each write their own temporary file, and the
// temporary files of killed writers are removed when the store is made. A missing file reads
// as empty; a damaged (or larger than KEPT_FILE_LIMIT) or unreadable one reads as empty with
// one log line naming the file, and is replaced at the next change.
class FileSettingsStore final : public KeptSettings {
public:
    FileSettingsStore(std::filesystem::path file, Log& log);

private:
    void Keep(std::string_view key, int value) override;
    void Load();
    std::filesystem::path file_;
    Log& log_;
};

}  // namespace platform
