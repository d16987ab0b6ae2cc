#pragma once

#include <variant>
#include <vector>

#include "board/PositionFiles.h"
#include "board/Seats.h"
#include "core/PositionRecords.h"
#include "platform/services/Resources.h"

namespace ludo {

// The position records a run needs, read and checked once and shared by every table.
// Per-player entries are indexed by player, in the seats of board setup.
struct BoardData {
    int playerCount = 0;
    MovablePositionsOnBoard cells;
    std::vector<HomePositionsOnBoard> yards;
    std::vector<PlayerPath> routes;
};

// Reads, for every player, the yard file and the route file of its seat, then the cell file,
// from "PositionsData/" of `resources`, with the game's own parsers and checks.
std::variant<BoardData, PositionFileError> LoadBoardData(const platform::Resources& resources,
                                                         int playerCount);

}  // namespace ludo
