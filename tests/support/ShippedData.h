#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>

#include "board/BoardData.h"
#include "platform/files/FolderResources.h"
#include "platform/services/Resources.h"

namespace ludo::testsupport {

// The repository's own folders, found from its source folder. A test that needs them fails,
// never skips, when they are gone.
inline const std::filesystem::path SOURCE_FOLDER{LUDO_SOURCE_DIR};
inline const std::filesystem::path SHIPPED_DATA = SOURCE_FOLDER / "data";

// The bytes of a file of the repository, by its path from the top; nothing when it is missing.
inline std::optional<std::string> ReadShippedFile(const std::string& path) {
    std::ifstream in(SOURCE_FOLDER / path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped position records of a match of `players` players, read by the game's own
// reader once per test program. Throws, failing the test that asks, when a file is missing or
// broken.
inline const BoardData& ShippedBoard(int players) {
    static std::map<int, BoardData> boards;
    auto found = boards.find(players);
    if (found == boards.end()) {
        const platform::FolderResources files(SHIPPED_DATA);
        auto read = LoadBoardData(files, players);
        if (const auto* error = std::get_if<PositionFileError>(&read))
            throw std::runtime_error(error->Message() + " (in " + SHIPPED_DATA.string() + ")");
        found = boards.emplace(players, std::get<BoardData>(std::move(read))).first;
    }
    return found->second;
}

}  // namespace ludo::testsupport
