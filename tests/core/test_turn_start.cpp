/*
 * Checks what FindTurnStartBreach reports about a match record as a turn starts: nothing for a
 * state the rules can leave, otherwise one exact message. A table drives it: each row changes a
 * fresh copy of one valid three-player record, and the result is compared with the row's expected
 * text. The shared routes turn a cell on player 0's path into another player's index, so that rows
 * can put two players on one cell.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

#include "core/rules/TurnStart.h"
#include "tests/core/KernelMatches.h"

namespace ludo::coretest {
namespace {

using rules::FINISH;
using rules::MatchRecord;
using rules::YARD;

// The local index at which a piece of `player` stands on the cell of `local` of player 0.
int OnTheCellOf(const rules::MatchRoutes& routes, int player, int local) {
    // Index 0 and FINISH are left out of the search, and the first index that shares the cell is
    // returned.
    for (int at = 1; at < FINISH; ++at)
        if (routes.Cell(player, at) == routes.Cell(0, local)) return at;
    ADD_FAILURE() << "player " << player << " never walks over that cell";
    return YARD;
}

// Player 2 to move with one six behind it; player 0 has a piece in its yard, player 1 has
// finished: a six run of at most 2 + 0 + 1.
TEST(TurnStartTest, WhatNoTurnLeavesAtATurnsStartIsNamed) {
    const rules::MatchRoutes routes = KernelRoutes(3);
    MatchRecord start = ThreePlayersMidMatch();
    // A set flag is a breach of its own, so it must be clear for the rows that expect none.
    start.extraTurn = false;
    struct Case {
        const char* name;
        std::function<void(MatchRecord&)> change;
        std::optional<std::string> breach;
    };
    const Case cases[] = {
        {"none broken", [](MatchRecord&) {}, std::nullopt},
        {"a rule between turns first", [](MatchRecord& m) { m.turn = 1; },
         "the turn is on player 1, who has finished"},
        {"the match over",
         [](MatchRecord& m) {
             m.pieces[0] = {FINISH, FINISH, FINISH, FINISH};
             // Player 0 comes second after player 1, which leaves one of three still playing; the
             // winners change together with the pieces so that the two agree.
             m.winners[1] = 0;
             m.winnerCount = 2;
         },
         "the match is over"},
        {"the extra-turn flag", [](MatchRecord& m) { m.extraTurn = true; },
         "the extra-turn flag is set, which every change of turn clears"},
        {"the longest six run", [](MatchRecord& m) { m.sixRun = 3; }, std::nullopt},
        {"one six more", [](MatchRecord& m) { m.sixRun = 4; },
         "the six run is 4, more than the 3 this match can have as a turn starts"},
        {"a finished piece of the mover earns a six more",
         [](MatchRecord& m) {
             m.pieces[2][3] = FINISH;
             // The same run of 4 is a breach in the row before; the finished piece lifts the limit
             // from 3 to 4.
             m.sixRun = 4;
         },
         std::nullopt},
        {"the largest six run", [](MatchRecord& m) { m.sixRun = INT_MAX; },
         "the six run is 2147483647, more than the 3 this match can have as a turn starts"},
        {"two players on a cell that is not safe",
         [&routes](MatchRecord& m) { m.pieces[2][1] = OnTheCellOf(routes, 2, 4); },
         "pieces of players 0 and 2 stand on cell 4, which is not safe"},
        {"two players on a safe cell",
         [&routes](MatchRecord& m) {
             m.pieces[0][1] = 8;
             m.pieces[2][1] = OnTheCellOf(routes, 2, 8);
         },
         std::nullopt},
        {"two pieces of one player on a cell", [](MatchRecord& m) { m.pieces[0][0] = 4; },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRecord match = start;
        c.change(match);
        EXPECT_EQ(rules::FindTurnStartBreach(match, routes), c.breach);
    }
    EXPECT_EQ(rules::SixRunAtATurnStart(start), 3);
}

}  // namespace
}  // namespace ludo::coretest
