#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "server/protocol/RoomLog.h"
#include "tests/support/TemporaryFolder.h"

namespace ludo::testsupport {

// The file of the finished match's log the server wrote for room `code` into its data
// folder; empty when there is none.
inline std::filesystem::path FinishedFile(const std::filesystem::path& dataDir,
                                          const std::string& code) {
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "finished"))
        if (entry.path().filename().string().starts_with(std::string(code).append("-")))
            return entry.path();
    return {};
}

// That log, read; an empty one when there is none.
inline protocol::RoomLog FinishedLog(const std::filesystem::path& dataDir,
                                     const std::string& code) {
    auto log = protocol::ParseRoomLog(TemporaryFolder::Read(FinishedFile(dataDir, code)));
    if (auto* read = std::get_if<protocol::RoomLog>(&log)) return *read;
    return {};
}

}  // namespace ludo::testsupport
