#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/room/Room.h"

namespace ludo::server {

// The server's data folder: rooms/CODE.json holds each open room (Room::File), replaced whole at
// every change, and finished/CODE-HASH.json the log of each finished match (HASH: the first
// digits of its seed's hash). Only the server reads them, and the folders are its own (0700):
// a room file holds the seed of a match not yet over.
class RoomStore {
public:
    // Makes the folders; throws std::filesystem::filesystem_error when it cannot.
    explicit RoomStore(std::filesystem::path dataDir);

    // Each returns the reason it failed, naming the file, or nothing.
    std::optional<std::string> Save(const Room& room) const;
    // Writes the finished log and removes the room's file.
    std::optional<std::string> Finish(const Room& room) const;
    std::optional<std::string> Drop(const std::string& code) const;

    struct StoredRoom {
        std::filesystem::path file;
        std::string text;
    };
    std::vector<StoredRoom> Rooms() const;
    // Renames a file that cannot be taken up to FILE.bad, keeping it for a look.
    std::optional<std::string> SetAside(const std::filesystem::path& file) const;

    std::filesystem::path FinishedFile(const Room& room) const;

private:
    std::filesystem::path RoomFile(const std::string& code) const;

    std::filesystem::path rooms_;
    std::filesystem::path finished_;
};

// Replaces `file` by `content` atomically as far as the process goes: written beside it under
// a temporary name, then renamed over it, so a process killed at any moment leaves the old
// file or the new one whole. Not flushed to the disk: a turn's end never waits for it, and
// only a crash of the whole machine can lose the last turns.
std::optional<std::string> ReplaceRoomFile(const std::filesystem::path& file,
                                           std::string_view content);

}  // namespace ludo::server
