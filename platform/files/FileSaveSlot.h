#pragma once

#include <filesystem>
#include <memory>

#include "platform/files/FileChanges.h"
#include "platform/files/FileLock.h"
#include "platform/services/Log.h"
#include "platform/services/SaveSlot.h"

namespace platform {

// A save slot in one file, kept by one running program at a time: it holds a lock on
// "<file>.lock" beside it while it lives. Writes and drops are FileChanges, made on a thread of
// their own: a write replaces the file atomically, making its folder first when it is missing.
// The last change asked is done before the slot lets go of its lock. A text set aside goes to
// "<file>.bad". A file larger than KEPT_FILE_LIMIT reads as unreadable.
class FileSaveSlot final : public SaveSlot {
public:
    // The slot of `file` for this program, its folder made and the temporary files of killed
    // writers removed; nothing, said in one line of `log`, when another running program keeps
    // it. A lock file that cannot be made leaves the slot to this program: its writes then fail
    // on their own.
    static std::unique_ptr<FileSaveSlot> Open(std::filesystem::path file, Log& log);

    Found Read() const override;
    std::optional<Failure> Write(std::string_view text) override { return changes_.Replace(text); }
    std::optional<Failure> Drop() override { return changes_.Remove(); }
    std::optional<Failure> Settle() override { return changes_.Settle(); }
    std::optional<std::string> SetAside() override;
    std::string Name() const override { return file_.string(); }
    std::string AsideName() const override { return aside_.string(); }

private:
    FileSaveSlot(std::filesystem::path file, std::unique_ptr<FileLock> lock);

    std::filesystem::path file_;
    std::filesystem::path aside_;
    std::unique_ptr<FileLock> lock_;
    FileChanges changes_;  // after the lock: done before it is let go
};

}  // namespace platform
