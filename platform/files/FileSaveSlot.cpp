/*
 * Joins a file lock and a change queue into one save slot. Open takes the lock before anything
 * touches the saved file; Read and SetAside go to the file directly, so they first wait for the
 * queue to finish.
 */
#include "platform/files/FileSaveSlot.h"

#include <system_error>
#include <variant>

#include "platform/files/ReplaceFile.h"
#include "platform/files/WholeFile.h"

namespace platform {

namespace fs = std::filesystem;

std::unique_ptr<FileSaveSlot> FileSaveSlot::Open(fs::path file, Log& log) {
    MakeFolderOf(file);
    fs::path lockFile = file;
    lockFile += ".lock";
    auto lock = std::make_unique<FileLock>(lockFile);
    if (lock->Taken() == FileLock::State::HeldElsewhere) {
        log.Write("Another copy of the game keeps its match in " + file.string() +
                  "; this one keeps none");
        return nullptr;
    }
    // Only under the lock is it certain that no other copy's write is using one of these
    // temporaries.
    if (lock->Taken() == FileLock::State::Held) RemoveLeftoverTemporaries(file);
    return std::unique_ptr<FileSaveSlot>(new FileSaveSlot(std::move(file), std::move(lock)));
}

// Members initialize in declaration order, so `aside_` and `changes_` copy a `file_` that is
// already set.
FileSaveSlot::FileSaveSlot(fs::path file, std::unique_ptr<FileLock> lock)
    : file_(std::move(file)), aside_(file_), lock_(std::move(lock)), changes_(file_) {
    aside_ += ".bad";
}

SaveSlot::Found FileSaveSlot::Read() const {
    // Wait, unlike Settle, leaves a failed change's error for the next call that reports failures.
    changes_.Wait();
    std::variant<std::string, FileFault> text = ReadWholeFile(file_, KEPT_FILE_LIMIT);
    if (const auto* fault = std::get_if<FileFault>(&text)) {
        // A missing file is an empty slot, not a fault.
        if (fault->kind == FileFault::Kind::NotFound) return {};
        return {Found::Kind::Unreadable, "it " + fault->Reason()};
    }
    return {Found::Kind::Text, std::get<std::string>(std::move(text))};
}

std::optional<std::string> FileSaveSlot::SetAside() {
    changes_.Wait();
    // A rename replaces an older file of that name in one step.
    std::error_code error;
    fs::rename(file_, aside_, error);
    if (error) return error.message();
    return std::nullopt;
}

}  // namespace platform
