/*
 * Keeps each room's journal and the logs of finished matches on disk. The free functions do the
 * raw POSIX writing, while RoomStore chooses the paths and the order of steps. Most faults come
 * back as text, with nothing for success, but making or listing the folders can throw.
 */
#include "server/room/RoomStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace ludo::server {

namespace fs = std::filesystem;

namespace {

// `error` is passed in because a close or unlink made after the failure may overwrite errno.
std::string Fault(const fs::path& file, int error) {
    return "cannot write " + file.string() + ": " + std::strerror(error);
}

// Writes all of `text` to `fd`: 0, or the error number of the failure.
int WriteAll(int fd, std::string_view text) {
    // write may take fewer bytes than asked: if 4 of 10 go first, the next call starts at offset 4
    // and asks for 6.
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return errno;
        written += static_cast<std::size_t>(wrote);
    }
    return 0;
}

}  // namespace

std::optional<std::string> ReplaceRoomFile(const fs::path& file, std::string_view content) {
    const fs::path temporary = fs::path(file) += ".tmp";
    // O_TRUNC empties a temporary file left by a killed process, and O_NOFOLLOW refuses a symbolic
    // link at that name.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Fault(temporary, errno);
    if (const int error = WriteAll(fd, content)) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Fault(temporary, error);
    }
    // close can report a late write error, so it comes first: when it fails, the rename is skipped
    // and the old file stays.
    if (::close(fd) != 0 || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Fault(file, error);
    }
    return std::nullopt;
}

RoomStore::RoomStore(fs::path dataDir)
    : rooms_(dataDir / "rooms"), finished_(dataDir / "finished") {
    for (const fs::path& folder : {dataDir, rooms_, finished_}) {
        fs::create_directories(folder);
        // replace sets exactly 0700, also on a folder that already existed.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    }
}

std::optional<std::string> AppendToJournal(const fs::path& file,
                                           const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).push_back('\n');
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Fault(file, errno);
    if (const int error = WriteAll(fd, text)) {
        ::close(fd);
        return Fault(file, error);
    }
    ::close(fd);
    return std::nullopt;
}

fs::path RoomStore::JournalOf(const std::string& code) const {
    return rooms_ / (code + ".journal");
}

fs::path RoomStore::FinishedFile(const Room& room) const {
    return finished_ / (room.Code() + "-" + room.Log().seedHash.substr(0, 12) + ".json");
}

// The log is written before the journal goes, so a failed write leaves the journal in place.
std::optional<std::string> RoomStore::Finish(const Room& room) const {
    if (auto fault = ReplaceRoomFile(FinishedFile(room), protocol::LogJson(room.Log()).dump()))
        return fault;
    return Drop(room.Code());
}

// A journal that does not exist counts as removed: fs::remove sets no error for it.
std::optional<std::string> RoomStore::Drop(const std::string& code) const {
    std::error_code error;
    fs::remove(JournalOf(code), error);
    if (error) return "cannot remove " + JournalOf(code).string() + ": " + error.message();
    return std::nullopt;
}

std::vector<RoomStore::StoredRoom> RoomStore::Rooms() const {
    std::vector<StoredRoom> stored;
    for (const fs::directory_entry& entry : fs::directory_iterator(rooms_)) {
        // extension() is the last suffix, so CODE.journal.bad gives .bad and a journal set aside
        // is passed over.
        if (!entry.is_regular_file() || entry.path().extension() != ".journal") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        stored.push_back({entry.path(), {std::istreambuf_iterator<char>(in), {}}});
    }
    return stored;
}

std::optional<std::string> RoomStore::SetAside(const fs::path& file) const {
    std::error_code error;
    fs::rename(file, fs::path(file) += ".bad", error);
    if (error) return "cannot set " + file.string() + " aside: " + error.message();
    return std::nullopt;
}

}  // namespace ludo::server
