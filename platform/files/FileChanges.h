#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/services/SaveSlot.h"

namespace platform {

// The changes of one file: replaced by a text (ReplaceFileAtomically, its folder made first
// when it is missing) or removed. They are made one at a time, in the order asked, on a thread
// of their own, so that whoever asks never waits on the disk, only, when it asks the next
// change, for the one before to be done. So the file holds the text of the last change done
// or, while one is under way, of the one before it. Without threads (the web build) each
// change is made at once, in the call that asks it.
class FileChanges {
public:
    using Failure = SaveSlot::Failure;

    explicit FileChanges(std::filesystem::path file);
    // Once the change asked last is done.
    ~FileChanges();
    FileChanges(const FileChanges&) = delete;
    FileChanges& operator=(const FileChanges&) = delete;

    // Each returns the failure of a change done and not told yet (SaveSlot's rule), or nothing.
    std::optional<Failure> Replace(std::string_view text) {
        return Ask(Failure::Change::Write, text);
    }
    std::optional<Failure> Remove() { return Ask(Failure::Change::Drop, {}); }
    // Waits until the change asked last is done.
    std::optional<Failure> Settle();
    // The same, keeping its failure to be told.
    void Wait() const;

private:
    std::optional<Failure> Ask(Failure::Change change, std::string_view text);
    // Makes the change asked, on whichever thread makes changes, and keeps its failure.
    void MakeAsked(std::unique_lock<std::mutex>& lock);
    void MakeEveryChangeAsked();

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;  // the change asked is done
    std::condition_variable asked_;         // a change is asked, or the changes end
    std::optional<Failure::Change> askedChange_;  // none: the change asked last is done
    std::string text_;  // a write's, read by the thread that makes it while it is asked
    std::optional<Failure> untold_;
    bool ending_ = false;
    std::thread maker_;  // none: each change is made in the call that asks it
};

}  // namespace platform
