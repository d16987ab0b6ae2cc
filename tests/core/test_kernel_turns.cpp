/*
 * Plays single bot turns on the kernel, one table row each, and compares both the returned turn
 * record and the whole match record left behind. A row edits a fresh match, and a copy of the
 * result is edited into the expected end, so whatever the row does not mention is checked to stay
 * as it was. The match must satisfy FindRuleBreach before and after the turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>

#include "core/rules/BotTurn.h"
#include "core/rules/Consistency.h"
#include "core/rules/RecordJson.h"
#include "tests/core/KernelMatches.h"
#include "tests/core/MatchFixture.h"

namespace ludo::rules {

// Lives in the record's own namespace, where the test library looks it up to print a TurnRecord in
// a failure message.
void PrintTo(const TurnRecord& turn, std::ostream* out) {
    *out << "player " << turn.player << " rolled " << turn.value << ", piece " << turn.piece
         << ", " << turn.captures << " captured, winner " << turn.winner;
}

}  // namespace ludo::rules

namespace ludo::coretest {
namespace {

using rules::FINISH;
using rules::MatchRecord;
using rules::NO_PIECE;
using rules::NO_PLAYER;
using rules::TurnRecord;
using rules::YARD;

// One bot turn of the kernel from a record set by hand, the draws scripted: what the turn
// says it did, and the record it leaves. Cells are the test board's: player 0 walks the track
// from cell 0, player 1 of three from cell 13, player 1 of two from cell 26.
TEST(KernelTurnTest, OneBotTurnFromRollToTurnChange) {
    struct Case {
        const char* name;
        int players;
        std::function<void(MatchRecord&)> before;
        std::vector<int> draws;
        // In order: player, value shown, piece moved, pieces captured, and the player who finished
        // by it.
        TurnRecord turn;
        std::function<void(MatchRecord&)> after;  // applied to `before` gives the end
    };
    const Case cases[] = {
        {"all in the yard rolls a six, leaves the yard and plays again", 2,
         [](MatchRecord&) {}, {3}, {0, 6, 0, 0, NO_PLAYER},
         [](MatchRecord& m) {
             // The drawn 3 becomes a forced six, which only brings the piece out to index 0.
             m.pieces[0][0] = 0;
             m.sixRun = 1;
         }},
        {"nothing to move: the turn passes", 2,
         [](MatchRecord& m) { m.pieces[0] = {53, FINISH, FINISH, FINISH}; }, {4},
         {0, 4, NO_PIECE, 0, NO_PLAYER}, [](MatchRecord& m) { m.turn = 1; }},
        {"an unusable six plays again, counted in the run", 2,
         [](MatchRecord& m) { m.pieces[0] = {53, FINISH, FINISH, FINISH}; }, {6},
         {0, 6, NO_PIECE, 0, NO_PLAYER}, [](MatchRecord& m) { m.sixRun = 1; }},
        {"a capture sends the piece home and plays again", 3,
         [](MatchRecord& m) {
             // 10 + 4 lands on cell 14, where player 1's index 1 is too, as 13 + 1.
             m.pieces[0][0] = 10;
             m.pieces[1][2] = 1;  // cell 14
         },
         {4}, {0, 4, 0, 1, NO_PLAYER},
         [](MatchRecord& m) {
             m.pieces[0][0] = 14;
             m.pieces[1][2] = YARD;
         }},
        {"a record's six run at the largest int: the six is denied and the run stays", 3,
         [](MatchRecord& m) {
             m.pieces[0][0] = 10;
             m.pieces[1][2] = 1;  // cell 14
             // One more six could not be added to this without overflow. The run is already past
             // two, so the 6 is redrawn as 4, and as the capture keeps the turn, the run is not
             // reset.
             m.sixRun = std::numeric_limits<int>::max();
         },
         {6, 4}, {0, 4, 0, 1, NO_PLAYER},
         [](MatchRecord& m) {
             m.pieces[0][0] = 14;
             m.pieces[1][2] = YARD;
         }},
        {"two pieces of two players captured at once", 3,
         [](MatchRecord& m) {
             m.pieces[0][0] = 10;
             m.pieces[1][0] = 1;   // cell 14
             // 26 + 40 is 66, which wraps round the 52 cells of the track to 14.
             m.pieces[2][3] = 40;  // cell 14
         },
         {4}, {0, 4, 0, 2, NO_PLAYER},
         [](MatchRecord& m) {
             m.pieces[0][0] = 14;
             m.pieces[1][0] = YARD;
             m.pieces[2][3] = YARD;
         }},
        {"nothing is captured on a safe cell", 3,
         [](MatchRecord& m) {
             m.pieces[0][0] = 5;
             // 26 + 34 wraps to cell 8, where 5 + 3 lands as well; both pieces stay there.
             m.pieces[2][0] = 34;  // cell 8
         },
         {3}, {0, 3, 0, 0, NO_PLAYER},
         [](MatchRecord& m) {
             m.pieces[0][0] = 8;
             m.turn = 1;
         }},
        {"the third six of a run becomes 1 to 5 and the turn passes", 2,
         [](MatchRecord& m) {
             m.pieces[0][0] = 20;
             m.sixRun = 2;
         },
         {6, 4}, {0, 4, 0, 0, NO_PLAYER},
         [](MatchRecord& m) {
             m.pieces[0][0] = 24;
             m.sixRun = 0;
             m.turn = 1;
         }},
        {"the last piece home ranks the player, who does not play again", 3,
         [](MatchRecord& m) { m.pieces[0] = {FINISH, FINISH, FINISH, 55}; }, {1},
         {0, 1, 3, 0, 0},
         [](MatchRecord& m) {
             m.pieces[0][3] = FINISH;
             m.winners[0] = 0;
             m.winnerCount = 1;
             m.turn = 1;
         }},
        {"with two players the first to finish ends the match", 2,
         [](MatchRecord& m) {
             m.turn = 1;
             m.pieces[1] = {FINISH, FINISH, 50, FINISH};
         },
         {6}, {1, 6, 2, 0, 1},
         [](MatchRecord& m) {
             m.pieces[1][2] = FINISH;
             m.winners[0] = 1;
             m.winnerCount = 1;
             // The match is over, so no turn change follows: the turn stays with player 1, and the
             // six's count and extraTurn remain as the roll set them.
             m.sixRun = 1;
             m.extraTurn = true;
         }},
        {"finished players are skipped", 4,
         [](MatchRecord& m) {
             m.pieces[0][0] = 30;
             m.pieces[1] = {FINISH, FINISH, FINISH, FINISH};
             m.pieces[2] = {FINISH, FINISH, FINISH, FINISH};
             // Only the first two entries count; the zeros after them are padding, not player 0.
             // The turn then goes from 0 past 1 and 2 to 3.
             m.winners = {2, 1, 0, 0};
             m.winnerCount = 2;
         },
         {2}, {0, 2, 0, 0, NO_PLAYER},
         [](MatchRecord& m) {
             m.pieces[0][0] = 32;
             m.turn = 3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rules::MatchRoutes routes = KernelRoutes(c.players);
        ScriptedRandom random;
        random.values.assign(c.draws.begin(), c.draws.end());
        MatchRecord match = MatchRecord::Start(c.players);
        c.before(match);
        MatchRecord expected = match;
        c.after(expected);
        // Stops at a row whose hand-set record breaks the rules, as its turn would prove nothing.
        ASSERT_EQ(rules::FindRuleBreach(match), std::nullopt);

        EXPECT_EQ(rules::PlayBotTurn(match, routes, random), c.turn);
        EXPECT_EQ(match, expected) << rules::ToJson(match);
        // A draw left over would mean that an expected redraw did not take place.
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(rules::FindRuleBreach(match), std::nullopt);
    }
}

}  // namespace
}  // namespace ludo::coretest
