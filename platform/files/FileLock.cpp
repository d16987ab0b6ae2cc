/*
 * Takes the lock in the constructor without waiting, records the outcome for Taken and Error, and
 * gives it up by closing the descriptor.
 */
#include "platform/files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

namespace {

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

}  // namespace

FileLock::FileLock(const std::filesystem::path& lockFile) {
#ifdef __EMSCRIPTEN__
    // A page's files are its own: no other program reaches them.
    (void)lockFile;
    state_ = State::Held;
    return;
#endif
    // A symbolic link at this path is refused, and programs started by exec do not inherit the
    // descriptor.
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = ErrnoText();
        return;
    }
    int taken = 0;
    // LOCK_NB makes a lock held elsewhere fail with EWOULDBLOCK instead of blocking; a signal's
    // interruption is simply retried.
    do taken = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    if (taken == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
    } else {
        error_ = ErrnoText();
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
