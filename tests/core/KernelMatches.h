#pragma once

#include <array>
#include <vector>

#include "core/PositionRecords.h"
#include "core/rules/BoardCells.h"
#include "core/rules/MatchRecord.h"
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
    return rules::MatchRoutes(routes, rules::SAFE_CELLS);
}

// A three-player match between turns: player 1 has finished and is ranked; player 2, who
// rolled a six and so plays again, is to move.
inline rules::MatchRecord ThreePlayersMidMatch() {
    using rules::FINISH;
    using rules::YARD;
    rules::MatchRecord match = rules::MatchRecord::Start(3);
    match.pieces[0] = {YARD, 4, 30, FINISH};
    match.pieces[1] = {FINISH, FINISH, FINISH, FINISH};
    match.pieces[2] = {12, YARD, YARD, 55};
    match.turn = 2;
    match.sixRun = 1;
    match.extraTurn = true;
    match.winners[0] = 1;
    match.winnerCount = 1;
    return match;
}

}  // namespace ludo::coretest
