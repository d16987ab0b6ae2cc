#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/room/Room.h"

namespace ludo::server {

// Appends `lines` to a room's journal in one write: a process killed at any moment leaves
// every line before the one being written whole; that one, cut short, is left out when the
// room is taken up, and its events were never sent. The file is opened for each append, so
// rooms hold no files between their turns. Not flushed to the disk: only a crash of the whole
// machine can lose the last turns. The reason it failed, naming the file, or nothing.
std::optional<std::string> AppendToJournal(const std::filesystem::path& file,
                                           const std::vector<std::string>& lines);

// The server's data folder: rooms/CODE.journal is each open room's journal, and
// finished/CODE-HASH.json the log of each finished match (HASH: the first digits of its
// seed's hash). The folders are the server's own (0700): a journal holds the seed of a match
// not yet over.
class RoomStore {
public:
    // Makes the folders; throws std::filesystem::filesystem_error when it cannot.
    explicit RoomStore(std::filesystem::path dataDir);

    std::filesystem::path JournalOf(const std::string& code) const;
    // Each returns the reason it failed, naming the file, or nothing.
    // Writes the finished log and removes the room's journal.
    std::optional<std::string> Finish(const Room& room) const;
    std::optional<std::string> Drop(const std::string& code) const;

    struct StoredRoom {
        std::filesystem::path file;
        std::string text;
    };
    std::vector<StoredRoom> Rooms() const;
    // Renames a journal that cannot be taken up to FILE.bad, keeping it for a look.
    std::optional<std::string> SetAside(const std::filesystem::path& file) const;

    std::filesystem::path FinishedFile(const Room& room) const;

private:
    std::filesystem::path rooms_;
    std::filesystem::path finished_;
};

// Replaces `file` by `content` as far as the process goes: written beside it under a
// temporary name, then renamed over it, so a process killed at any moment leaves the old file
// or the new one whole. Not flushed to the disk.
std::optional<std::string> ReplaceRoomFile(const std::filesystem::path& file,
                                           std::string_view content);

}  // namespace ludo::server
