/*
 * Hands one change at a time from the asking thread to the maker thread through `askedChange_`,
 * guarded by the mutex. A set value means asked or under way; clearing it lets the next Ask in. A
 * failure stays in `untold_` until an Ask or Settle takes it.
 */
#include "platform/files/FileChanges.h"

#include <system_error>
#include <utility>

#include "platform/files/ReplaceFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool HAS_THREADS = false;
#else
constexpr bool HAS_THREADS = true;
#endif

// What failed, or nothing once done.
std::optional<std::string> Make(SaveSlot::Failure::Change change, const fs::path& file,
                                std::string_view text) {
    if (change == SaveSlot::Failure::Change::Write) {
        MakeFolderOf(file);
        return ReplaceFileAtomically(file, text);
    }
    // Removing a file that is not there sets no error, so it counts as done.
    std::error_code error;
    fs::remove(file, error);
    if (error) return error.message();
    return std::nullopt;
}

}  // namespace

FileChanges::FileChanges(fs::path file) : file_(std::move(file)) {
    // Started in the body, when every member the thread uses is already constructed.
    if (HAS_THREADS) maker_ = std::thread([this] { MakeEveryChangeAsked(); });
}

FileChanges::~FileChanges() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    asked_.notify_one();
    if (maker_.joinable()) maker_.join();
}

std::optional<SaveSlot::Failure> FileChanges::Ask(Failure::Change change, std::string_view text) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !askedChange_; });
    // Taken before the new change is posted, so this can only be an earlier change's failure.
    std::optional<Failure> told = std::exchange(untold_, std::nullopt);
    askedChange_ = change;
    text_.assign(text);  // its buffer kept: the next text of about that length allocates nothing
    // With no maker thread, the change's own failure is returned at once, not at the next call.
    if (!maker_.joinable()) {
        MakeAsked(lock);
        return std::exchange(untold_, std::nullopt);
    }
    lock.unlock();
    asked_.notify_one();
    return told;
}

std::optional<SaveSlot::Failure> FileChanges::Settle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !askedChange_; });
    return std::exchange(untold_, std::nullopt);
}

void FileChanges::Wait() const {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !askedChange_; });
}

void FileChanges::MakeAsked(std::unique_lock<std::mutex>& lock) {
    const Failure::Change change = *askedChange_;
    // The text is this thread's until the change is done: no one asks another before.
    lock.unlock();
    std::optional<std::string> error = Make(change, file_, text_);
    lock.lock();
    // Stored before `askedChange_` is cleared, under the same lock, so whoever wakes from the wait
    // also finds the failure.
    if (error) untold_ = Failure{change, std::move(*error)};
    askedChange_.reset();
    done_.notify_all();
}

void FileChanges::MakeEveryChangeAsked() {
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [this] { return askedChange_ || ending_; });
        // An asked change goes before `ending_`, so one still pending at destruction is made
        // before the thread returns.
        if (!askedChange_) return;
        MakeAsked(lock);
    }
}

}  // namespace platform
