/*
 * Checks who plays after a turn ends and what that player's die then does. A test sets up a match,
 * ends a turn with FinishPlayerTurn and runs the clock past the pause, since the change of turn
 * happens only after it. Then it looks at the turn and the dice: a person's die waits for a tap,
 * while a bot's rolls by itself. The fake dice count clicks, taps invited and colliders enabled,
 * so even a brief wrong state would show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TurnOrderTest = MatchFixture;

TEST_F(TurnOrderTest, WhoPlaysNextTable) {
    struct Case {
        int players;
        std::vector<int> finished;  // already in the finishing order
        int from;
        bool extraTurn;
        int next;
    };
    // From player 3 with 0 and 1 finished, the turn wraps round past both to 2. In the last case
    // player 0 has an extra turn but has finished, so the turn passes to 1 all the same.
    const Case cases[] = {
        {2, {}, 0, false, 1},     {2, {}, 1, false, 0},     {3, {}, 1, false, 2},
        {3, {}, 2, false, 0},     {4, {}, 2, false, 3},     {4, {}, 3, false, 0},
        {3, {1}, 0, false, 2},    {3, {1}, 2, false, 0},    {4, {1, 2}, 0, false, 3},
        {4, {3}, 2, false, 0},    {4, {0, 1}, 3, false, 2}, {4, {}, 2, true, 2},
        {2, {}, 1, true, 1},      {4, {0}, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.players << " players, from " << c.from
                                          << (c.extraTurn ? " with" : " without")
                                          << " an extra turn, finished " << c.finished.size());
        Restart(c.players);
        for (int w : c.finished) {
            // Finish puts the pieces home and Rank enters the player in the order; a record with
            // just one of the two would break the rules.
            Finish(w, {0, 1, 2, 3});
            Rank(w);
        }
        SetMatch([&](rules::MatchRecord& match) {
            match.turn = c.from;
            match.extraTurn = c.extraTurn;
            // A run of one six is in place beforehand, so the check below can tell a run that was
            // kept from one that was cleared.
            match.sixRun = 1;
        });
        logic.DisableClickOfAllDice();  // as the roll of this turn left them

        logic.FinishPlayerTurn(c.from);
        Run(logic.WAITTIME_FOR_TURNCHANGE - EPS);
        EXPECT_EQ(logic.TURN_INDEX, c.from) << "not before the pause";
        // The clock now stands EPS beyond the pause, so the two checks enclose the moment of
        // change from both sides.
        Run(2 * EPS);

        EXPECT_EQ(logic.TURN_INDEX, c.next);
        EXPECT_FALSE(logic.isApplicableForSequentialTurn);
        // The six run survives only if the same player rolls again; passing the turn empties it.
        EXPECT_EQ(logic.continuesSixDiceList.size(), c.next == c.from ? 1u : 0u);
        for (int p = 0; p < c.players; ++p) {
            EXPECT_EQ(DieOf(p).shown, p == c.next) << "die " << p;
            EXPECT_EQ(DieOf(p).clickable, p == c.next) << "die " << p;
        }
    }
}

TEST_F(TurnOrderTest, FinishedPlayersAreSkippedRoundAfterRound) {
    StartMatch(3);
    Finish(1, {0, 1, 2, 3});
    Rank(1);
    std::vector<int> turns{logic.TURN_INDEX};
    for (int t = 0; t < 3; ++t) {
        logic.FinishPlayerTurn(logic.TURN_INDEX);
        Run(logic.WAITTIME_FOR_TURNCHANGE + EPS);
        turns.push_back(logic.TURN_INDEX);
    }
    EXPECT_THAT(turns, ElementsAre(0, 2, 0, 2));
}

TEST_F(TurnOrderTest, InLocalModeEveryDieIsClickableOnItsTurnAndInvitesATap) {
    StartMatch(4);
    for (int turn = 1; turn <= 4; ++turn) {
        logic.FinishPlayerTurn(logic.TURN_INDEX);
        Run(logic.WAITTIME_FOR_TURNCHANGE + EPS);
        const int p = turn % 4;
        ASSERT_EQ(logic.TURN_INDEX, p);
        EXPECT_TRUE(DieOf(p).clickable);
        // Player 0 had its first invitation when the match started and gets a second when the
        // round returns to it; the others have had one each.
        EXPECT_EQ(DieOf(p).tapTweens, p == 0 ? 2 : 1);
        EXPECT_EQ(DieOf(p).clicks, 0);
    }
}

TEST_F(TurnOrderTest, ABotRollsByItselfAfterThePauseAndItsDieIsNeverClickable) {
    StartMatch(4, GameType::WithBot);
    Script({4});
    logic.FinishPlayerTurn(0);
    Run(logic.WAITTIME_FOR_TURNCHANGE - EPS);
    EXPECT_EQ(DieOf(1).clicks, 0);
    Run(2 * EPS);
    EXPECT_EQ(DieOf(1).clicks, 1);
    EXPECT_TRUE(DieOf(1).shown);
    // The count shows that the die was not made clickable even for a moment, which its present
    // state could not prove.
    EXPECT_EQ(DieOf(1).colliderEnables, 0);
    EXPECT_EQ(DieOf(1).tapTweens, 0);
    // The script holds a 4, yet the face rolled is a 6, as all four pieces are still in the yard.
    EXPECT_THAT(DieOf(1).rolledFaces, ElementsAre(6)) << "all in the yard";
    for (int p : {0, 2, 3}) EXPECT_FALSE(DieOf(p).shown) << p;
}

TEST_F(TurnOrderTest, AgainstBotsTheUsersDieWaitsForATap) {
    StartMatch(4, GameType::WithBot);
    // Starting from the last player makes the turn wrap round to the person, player 0.
    SetTurn(3);
    logic.FinishPlayerTurn(3);
    Run(logic.WAITTIME_FOR_TURNCHANGE + EPS);
    EXPECT_EQ(logic.TURN_INDEX, 0);
    EXPECT_TRUE(DieOf(0).clickable);
    EXPECT_EQ(DieOf(0).tapTweens, 2);
    EXPECT_EQ(DieOf(0).clicks, 0);
    for (int p = 1; p < 4; ++p) EXPECT_FALSE(DieOf(p).shown) << p;
}

// In the simulator the user is a bot like the others: the die rolls by itself and the bot
// rule chooses, so no piece is offered for a click.
TEST_F(TurnOrderTest, ASimulatedUserRollsAndChoosesLikeABot) {
    // Set before the match starts, because player 0 has the opening turn and its die would
    // otherwise be offered for a tap.
    logic.isUserPlayedByBot = true;
    StartMatch(2, GameType::WithBot);
    PutAt(0, 0, 20);
    PutAt(0, 1, 30);
    SetTurn(1);
    Script({2});
    logic.FinishPlayerTurn(1);
    Run(logic.WAITTIME_FOR_TURNCHANGE + EPS);
    ASSERT_EQ(logic.TURN_INDEX, 0);
    EXPECT_EQ(DieOf(0).clicks, 1);
    EXPECT_EQ(DieOf(0).colliderEnables, 0) << "never clickable, not even at the start";
    // The roll has its own pause, and the piece is chosen and starts to walk only after it.
    Run(logic.WAITTIME_FOR_ROLLDICE);
    EXPECT_EQ(PieceOf(0, 1).currentIndex, 31) << "the farthest piece walks";
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 20);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(PieceOf(0, i).indicated);
    EXPECT_THAT(logic.highlightedPieceGlobalIndexList, IsEmpty());
}

}  // namespace
}  // namespace ludo::coretest
