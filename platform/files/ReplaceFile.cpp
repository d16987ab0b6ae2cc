#include "platform/files/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

bool WriteAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Returns what went wrong, or nothing once `text` is on the disk in `file`. `created` tells
// whether there is a file to clean up.
std::optional<std::string> WriteDurably(const fs::path& file, std::string_view text,
                                        bool& created) {
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoText();
    created = true;
    std::optional<std::string> error;
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) error = ErrnoText();
    if (::close(fd) != 0 && !error) error = ErrnoText();
    return error;
}

// After the rename, so that the new directory entry itself survives a power cut.
void SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> ReplaceFileAtomically(const fs::path& file, std::string_view content) {
    fs::path temporary = file;
    temporary += ".tmp";
    bool created = false;
    std::optional<std::string> error = WriteDurably(temporary, content, created);
    if (!error && std::rename(temporary.c_str(), file.c_str()) != 0) error = ErrnoText();
    if (error) {
        if (created) ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(file.parent_path());
    return std::nullopt;
}

}  // namespace platform
