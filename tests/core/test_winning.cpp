/*
 * Plays the end of a match and checks what follows when players bring all four pieces home: the
 * winner list, badges, log, turn and delayed game-over screen. Tests start a match, place pieces
 * directly and advance the clock with Run, so a check holds for the moment reached by the waits
 * before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

using ::testing::ElementsAre;
using Badge = RecordingScreens::Badge;

class WinningTest : public MatchFixture {
protected:
    // Three pieces home, the fourth one cell short, then it walks in.
    void BringLastPieceHome(int player) {
        Finish(player, {0, 1, 2});
        PutAt(player, 3, rules::FINISH - 1);
        MoveBy(player, 3, 1);
        // EPS carries the clock just past the move, so that what the arrival sets off has happened
        // when the helper returns.
        Run(logic.WAITTIME_FOR_PIECEMOVE + EPS);
    }
};

TEST_F(WinningTest, WithTwoPlayersTheFirstToFinishEndsTheMatch) {
    StartMatch(2);
    SetTurn(1);
    BringLastPieceHome(1);

    EXPECT_THAT(log.lines, ElementsAre("WINNER ADDED TO THE LIST =>1", "GAME OVER"));
    EXPECT_THAT(screens.badges, ElementsAre(Badge{1, 0}));
    EXPECT_EQ(sounds.played.back(), "PieceAtFinalHome");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PieceOf(1, i).layer, "Player" + std::to_string(i + 1));

    // The helper already ran EPS past the move, so this stops 1 - EPS seconds after it and the
    // next Run 1 + EPS after it: the list must appear between the two.
    Run(1.0 - 2 * EPS);
    EXPECT_TRUE(screens.gameOverLists.empty());
    Run(2 * EPS);
    EXPECT_THAT(screens.gameOverLists, ElementsAre(ElementsAre(1)));
    EXPECT_EQ(screens.received, &logic.winnerIndexList) << "the screen completes the match's list";

    Run(10.0);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(logic.TURN_INDEX, 1) << "no turn change after game over";
    EXPECT_EQ(DieOf(0).showCount, 1);
    EXPECT_EQ(screens.gameOverLists.size(), 1u);
}

TEST_F(WinningTest, FourPlayersAreRankedInTheOrderTheyFinish) {
    StartMatch(4);
    // Player 1 never finishes; the third finisher of four ends the match.
    for (int player : {2, 0, 3}) {
        BringLastPieceHome(player);
        Run(logic.WAITTIME_FOR_TURNCHANGE);
    }
    // The second number of a badge is the finishing place, counted from 0.
    EXPECT_THAT(screens.badges, ElementsAre(Badge{2, 0}, Badge{0, 1}, Badge{3, 2}));
    EXPECT_THAT(log.lines, ElementsAre("WINNER ADDED TO THE LIST =>2", "WINNER ADDED TO THE LIST =>0",
                                       "WINNER ADDED TO THE LIST =>3", "GAME OVER"));
    Run(1.0);
    EXPECT_THAT(screens.gameOverLists, ElementsAre(ElementsAre(2, 0, 3)));
}

// The finishing move earns an extra turn, but a finished player never plays again.
TEST_F(WinningTest, AFinisherPassesTheTurnDespiteTheExtraTurn) {
    StartMatch(3);
    BringLastPieceHome(0);
    // The flag is read before the turn-change wait, to show that the turn passes to player 1
    // although it was set.
    EXPECT_TRUE(logic.isApplicableForSequentialTurn);
    EXPECT_THAT(screens.badges, ElementsAre(Badge{0, 0}));
    Run(logic.WAITTIME_FOR_TURNCHANGE);
    EXPECT_EQ(logic.TURN_INDEX, 1);
    EXPECT_TRUE(screens.gameOverLists.empty());
}

TEST_F(WinningTest, OnlyAllFourPiecesAtTheFinishWin) {
    StartMatch(2);
    Finish(1, {0, 1, 2});
    for (int last : {rules::YARD, 0, 30, rules::FINISH - 1}) {
        PutAt(1, 3, last);
        EXPECT_FALSE(logic.IsUserWin(1)) << "fourth piece at " << last;
    }
    PutAt(1, 3, rules::FINISH);
    EXPECT_TRUE(logic.IsUserWin(1));
    EXPECT_FALSE(logic.IsUserWin(0));
}

TEST_F(WinningTest, AWinnerIsRecordedOnce) {
    StartMatch(3);
    Finish(1, {0, 1, 2, 3});
    // With three players one finish does not end the match; the second call must add nothing for a
    // player already listed.
    logic.FinishPlayerTurn(1);
    logic.FinishPlayerTurn(1);
    EXPECT_THAT(logic.winnerIndexList, ElementsAre(1));
    EXPECT_THAT(screens.badges, ElementsAre(Badge{1, 0}));
    EXPECT_EQ(LogCount("WINNER ADDED TO THE LIST =>1"), 1);
}

}  // namespace
}  // namespace ludo::coretest
