/*
 * Checks the search for broken rules in a match record, and that the text it returns names the
 * exact fault. The first test damages a valid three-player record in one way per case and compares
 * the message, where an empty optional means that no rule is broken. The second adds the board: it
 * works out the cell for every piece from the routes, confirms that these agree, then misplaces
 * single pieces or supplies too few routes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/rules/Consistency.h"
#include "tests/core/KernelMatches.h"

namespace ludo::coretest {
namespace {

using rules::FINISH;
using rules::MatchRecord;
using rules::YARD;

TEST(RuleBreachTest, EachInvariantIsNamed) {
    struct Case {
        const char* name;
        std::function<void(MatchRecord&)> breakIt;
        std::optional<std::string> breach;
    };
    // The first case changes nothing, which proves that the starting record is valid and that a
    // message in a later case comes from its own edit.
    const Case cases[] = {
        {"none broken", [](MatchRecord&) {}, std::nullopt},
        {"too few players", [](MatchRecord& m) { m.players = 1; },
         "a match has 2 to 4 players, not 1"},
        {"past the finish", [](MatchRecord& m) { m.pieces[2][1] = 57; },
         "piece 1 of player 2 has local index 57, outside -1 (its yard) to 56 (the finish)"},
        {"before the yard", [](MatchRecord& m) { m.pieces[0][0] = -2; },
         "piece 0 of player 0 has local index -2, outside -1 (its yard) to 56 (the finish)"},
        {"a piece of no player", [](MatchRecord& m) { m.pieces[3][2] = 7; },
         "piece 2 of player 3 is at 7, but the match has 3 players"},
        {"a negative six run", [](MatchRecord& m) { m.sixRun = -1; }, "the six run is -1"},
        {"a winner twice",
         [](MatchRecord& m) {
             // In the starting record player 1 holds place 0. The new entry in place 1 counts only
             // once winnerCount is raised to 2, so both lines are needed.
             m.winners[1] = 1;
             m.winnerCount = 2;
         },
         "player 1 is ranked twice"},
        {"a winner not finished",
         [](MatchRecord& m) {
             // Player 0 still has pieces short of the finish, so ranking it breaks the rule.
             m.winners[1] = 0;
             m.winnerCount = 2;
         },
         "player 0 is ranked without every piece on the finish"},
        {"a winner not in the match",
         [](MatchRecord& m) {
             // Players are numbered from 0, so 3 is one past the last of three.
             m.winners[1] = 3;
             m.winnerCount = 2;
         },
         "player 3 is ranked but not in the match"},
        {"every player ranked", [](MatchRecord& m) { m.winnerCount = 3; },
         "3 players are ranked in a match of 3; it ends with one player left"},
        {"a finisher not ranked", [](MatchRecord& m) { m.winnerCount = 0; },
         "player 1 has every piece on the finish but is not ranked"},
        {"the turn of a finished player", [](MatchRecord& m) { m.turn = 1; },
         "the turn is on player 1, who has finished"},
        {"the turn of no player", [](MatchRecord& m) { m.turn = 3; },
         "the turn is on player 3, who is not in the match"},
        {"the last move ends the match on the finisher's turn",
         [](MatchRecord& m) {
             // Two ranked out of three is the most a match can hold, and it is then over. A turn
             // resting on a ranked player is accepted in that state, though it is a breach while
             // the match goes on.
             m.pieces[2] = {FINISH, FINISH, FINISH, FINISH};
             m.winners[1] = 2;
             m.winnerCount = 2;
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so that one edit does not leak into the next.
        MatchRecord match = ThreePlayersMidMatch();
        c.breakIt(match);
        EXPECT_EQ(rules::FindRuleBreach(match), c.breach);
    }
}

TEST(RuleBreachTest, ThePiecesOfTheGameStandOnTheirRoutesCells) {
    const rules::MatchRoutes routes = KernelRoutes(3);
    const MatchRecord match = ThreePlayersMidMatch();
    rules::PieceCells cells{};
    for (int player = 0; player < 3; ++player)
        for (int piece = 0; piece < 4; ++piece) {
            const int local = match.pieces[player][piece];
            // A yard piece has no cell on a route, so the yard marker itself is stored and Cell is
            // not asked.
            cells[player][piece] = local == YARD ? YARD : routes.Cell(player, local);
        }
    EXPECT_EQ(rules::FindRuleBreach(match, routes, cells), std::nullopt);

    rules::PieceCells offRoute = cells;
    // Local index 12 of player 2 is cell 38, as that route starts 26 cells on; 13 is a cell of the
    // track, but not the one this index leads to.
    offRoute[2][0] = 13;
    EXPECT_EQ(rules::FindRuleBreach(match, routes, offRoute),
              "piece 0 of player 2 at local index 12 stands on cell 13, not on its route's "
              "cell 38");
    rules::PieceCells yardOnCell = cells;
    // The opposite mismatch: the record has the piece in its yard while the board gives it a cell.
    yardOnCell[0][0] = 4;
    EXPECT_EQ(rules::FindRuleBreach(match, routes, yardOnCell),
              "piece 0 of player 0 is in its yard but stands on cell 4");
    // The cells are still the correct ones, so the missing third route is the only fault.
    EXPECT_EQ(rules::FindRuleBreach(match, KernelRoutes(2), cells),
              "the board has routes for 2 of the 3 players");
}

}  // namespace
}  // namespace ludo::coretest
