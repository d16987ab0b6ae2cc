#pragma once

#include <array>
#include <vector>

#include "core/PositionRecords.h"
#include "core/SafeCells.h"
#include "core/rules/MatchRoutes.h"
#include "tests/support/TraditionalBoard.h"

namespace ludo::coretest {

// The routes of the traditional test board for a match of `players`, seated as board setup
// seats them: two players opposite each other, more in turn order.
inline rules::MatchRoutes KernelRoutes(int players) {
    MovablePositionsOnBoard cells;
    std::array<PlayerPath, 4> bySeat;
    testsupport::BuildTraditionalBoard(cells, bySeat, 0.1f);
    std::vector<PlayerPath> routes;
    for (int player = 0; player < players; ++player)
        routes.push_back(bySeat[players == 2 ? 2 * player : player]);
    return rules::MatchRoutes(routes, SAFE_CELLS);
}

}  // namespace ludo::coretest
