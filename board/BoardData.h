#pragma once

#include <variant>
#include <vector>

#include "board/PositionFiles.h"
#include "core/PositionRecords.h"
#include "platform/scene/Math.h"
#include "platform/services/Resources.h"

namespace ludo {

// The position records of a match of `playerCount` players, each player's entries taken from
// the files of its seat. Per-player entries are indexed by player.
struct BoardData {
    int playerCount = 0;
    MovablePositionsOnBoard cells;
    std::vector<std::vector<platform::Vec2>> yards;  // every spot of the yard file, in order
    std::vector<PlayerPath> routes;
};

// Reads the files a match of `playerCount` players needs from "PositionsData/" of
// `resources`, in the order the game reads them: the yard file and the route file of each
// player's seat, then the cell file. The first file that is missing, malformed or has a route
// entry beyond the cells is named in the error, and nothing is read after it.
std::variant<BoardData, PositionFileError> LoadBoardData(const platform::Resources& resources,
                                                         int playerCount);

}  // namespace ludo
