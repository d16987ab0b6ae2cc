#include "platform/files/ReplaceFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Tries past a name taken by a leftover of an earlier process with the same id.
constexpr int MOST_NAMES_TRIED = 1000;

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

// "match.json.tmp." : every temporary name of the file starts so.
std::string TemporaryPrefix(const fs::path& file) { return file.filename().string() + ".tmp."; }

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

// A new file of a name no one else uses, open for writing; -1 with errno set when there is
// none.
int CreateTemporary(const fs::path& file, fs::path& temporary) {
    // Writers on several threads of one program draw from it.
    static std::atomic<unsigned long> count = 0;
    const fs::path stem = file.parent_path() / (TemporaryPrefix(file) + std::to_string(::getpid()) + ".");
    for (int tries = 0; tries < MOST_NAMES_TRIED; ++tries) {
        temporary = stem;
        temporary += std::to_string(count++);
        const int fd = ::open(temporary.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Returns what went wrong, or nothing once `text` is on the disk in `temporary`.
std::optional<std::string> WriteDurably(int fd, std::string_view text) {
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

// Whether the process of that id has ended. This process has written nothing yet when it
// looks, so a name with its own id is a leftover of an earlier process that had it.
bool WriterGone(std::string_view processId) {
    pid_t pid = 0;
    const auto [end, error] =
        std::from_chars(processId.data(), processId.data() + processId.size(), pid);
    if (error != std::errc() || end != processId.data() + processId.size()) return false;
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

}  // namespace

std::optional<std::string> ReplaceFileAtomically(const fs::path& file, std::string_view content) {
    fs::path temporary;
    const int fd = CreateTemporary(file, temporary);
    if (fd < 0) return ErrnoText();
    std::optional<std::string> error = WriteDurably(fd, content);
    if (!error && std::rename(temporary.c_str(), file.c_str()) != 0) error = ErrnoText();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(file.parent_path());
    return std::nullopt;
}

void MakeFolderOf(const fs::path& file) {
    std::error_code ignored;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
}

void RemoveLeftoverTemporaries(const fs::path& file) {
    const std::string prefix = TemporaryPrefix(file);
    std::error_code error;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot != std::string_view::npos && WriterGone(rest.substr(0, dot)))
            ::unlink(entry->path().c_str());
    }
}

}  // namespace platform
