#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/rules/MatchRecord.h"
#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

using CaptureTest = MatchFixture;

// The user walks 43 -> 46 onto an opponent at its local index 20: 20 hops back, one every
// 0.05 s, then the hop into the yard, then the extra turn.
TEST_F(CaptureTest, ACapturedPieceRetracesItsRouteToTheYard) {
    StartMatch(2);
    PutAt(0, 0, 43);
    PutAt(1, 0, 20);
    ASSERT_EQ(PieceOf(1, 0).currentGlobalIndex, 46);
    MoveBy(0, 0, 3);

    const double capture = 3 * logic.WAITTIME_FOR_PIECEMOVE;
    const double hop = logic.WAITTIME_FOR_PIECEMOVE_BACKWARD;
    FakePiece& victim = PieceOf(1, 0);
    RunUntil(capture - EPS);
    EXPECT_EQ(sounds.Count("PieceCaptured"), 0);
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        RunUntil(capture + k * hop + EPS);
        EXPECT_EQ(victim.currentIndex, 19 - k);
        EXPECT_EQ(victim.currentGlobalIndex, logic.LocalIndexToGlobalIndex(1, 19 - k));
        EXPECT_TRUE(Near(victim.Drawn(), board.Point(victim.currentGlobalIndex)));
        EXPECT_EQ(victim.layer, "Moving");
    }
    EXPECT_EQ(sounds.Count("PieceCaptured"), 1);
    EXPECT_EQ(PieceOf(0, 0).layer, "PlayerNormal");
    EXPECT_EQ(victim.kills, 0);

    RunUntil(capture + 20 * hop + EPS);
    EXPECT_EQ(victim.kills, 1);
    EXPECT_TRUE(victim.IsOnHome());
    EXPECT_EQ(victim.currentGlobalIndex, rules::YARD);
    EXPECT_TRUE(Near(victim.Drawn(), victim.Home()));
    EXPECT_FALSE(logic.isApplicableForSequentialTurn);

    RunUntil(capture + 21 * hop + EPS);
    EXPECT_TRUE(logic.isApplicableForSequentialTurn) << "a capture earns another turn";
    RunUntil(capture + 21 * hop + logic.WAITTIME_FOR_TURNCHANGE + EPS);
    EXPECT_EQ(logic.TURN_INDEX, 0);
    EXPECT_EQ(DieOf(0).showCount, 2);
    EXPECT_EQ(victim.layer, "Moving") << "it keeps the layer in its yard";
}

// The rules decide the whole move as it starts; the board then shows it step by step, and
// the extra turn once the captured piece is home, and agrees with the match after the turn.
TEST_F(CaptureTest, TheMatchIsDecidedAsTheMoveStartsAndTheBoardCatchesUp) {
    StartMatch(2);
    PutAt(0, 0, 43);
    PutAt(1, 0, 20);
    MoveBy(0, 0, 3);

    const rules::MatchRecord& match = logic.Record();
    EXPECT_EQ(match.pieces[0][0], 46);
    EXPECT_EQ(match.pieces[1][0], rules::YARD);
    EXPECT_TRUE(match.extraTurn);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 44) << "the first step";
    EXPECT_EQ(PieceOf(1, 0).currentIndex, 20);
    EXPECT_FALSE(logic.isApplicableForSequentialTurn);
    EXPECT_TRUE(logic.RuleBreach().has_value()) << "the board is behind the match";

    Run(3 * logic.WAITTIME_FOR_PIECEMOVE + 21 * logic.WAITTIME_FOR_PIECEMOVE_BACKWARD + EPS);
    EXPECT_TRUE(logic.isApplicableForSequentialTurn);
    EXPECT_EQ(logic.RuleBreach(), std::nullopt);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 46);
    EXPECT_TRUE(PieceOf(1, 0).IsOnHome());
}

// Two pieces of one opponent, drawn side by side, do not protect each other: both grow back,
// walk back together and the turn ends once.
TEST_F(CaptureTest, TwoPiecesOfOneOpponentAreBothCaptured) {
    StartMatch(2);
    PutAt(0, 0, 43);
    PutAt(1, 0, 20);
    PutAt(1, 2, 20);
    Shrink(1, 0, 0);
    Shrink(1, 2, 2);
    MoveBy(0, 0, 3);
    RunUntil(3 * logic.WAITTIME_FOR_PIECEMOVE + EPS);

    EXPECT_EQ(sounds.Count("PieceCaptured"), 2);
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        const FakePiece& victim = PieceOf(1, i);
        EXPECT_FALSE(victim.isScaleDown);
        EXPECT_TRUE(Near(victim.VisualOffset(), logic.normalPos));
        EXPECT_TRUE(Near(victim.VisualScale(), logic.noramlScale));
        EXPECT_EQ(victim.layer, "Moving");
        EXPECT_EQ(victim.currentIndex, 19);
    }
    Run(21 * logic.WAITTIME_FOR_PIECEMOVE_BACKWARD + logic.WAITTIME_FOR_TURNCHANGE);
    EXPECT_TRUE(PieceOf(1, 0).IsOnHome());
    EXPECT_TRUE(PieceOf(1, 2).IsOnHome());
    EXPECT_EQ(DieOf(0).showCount, 2) << "one turn change for the capture";
    EXPECT_EQ(Pending(), 0u);
}

// Pieces of two opponents meet on cell 19: player 1's at its local index 6, player 2's at 45.
// Both are captured, and the turn ends only when the longer walk back is over.
TEST_F(CaptureTest, TheTurnEndsWhenTheLastWalkBackEnds) {
    StartMatch(3);
    PutAt(0, 0, 16);
    PutOnCell(1, 0, 19);
    PutOnCell(2, 0, 19);
    ASSERT_EQ(PieceOf(1, 0).currentIndex, 6);
    ASSERT_EQ(PieceOf(2, 0).currentIndex, 45);
    MoveBy(0, 0, 3);

    const double capture = 3 * logic.WAITTIME_FOR_PIECEMOVE;
    const double hop = logic.WAITTIME_FOR_PIECEMOVE_BACKWARD;
    const double turn = logic.WAITTIME_FOR_TURNCHANGE;
    RunUntil(capture + EPS);
    EXPECT_EQ(sounds.Count("PieceCaptured"), 2);

    RunUntil(capture + 7 * hop + turn + EPS);
    EXPECT_TRUE(PieceOf(1, 0).IsOnHome());
    EXPECT_TRUE(logic.isApplicableForSequentialTurn);
    EXPECT_FALSE(PieceOf(2, 0).IsOnHome());
    EXPECT_EQ(DieOf(0).showCount, 1) << "the turn waits for every captured piece";

    RunUntil(capture + 46 * hop + EPS);
    EXPECT_TRUE(PieceOf(2, 0).IsOnHome());
    EXPECT_EQ(DieOf(0).showCount, 1);
    RunUntil(capture + 46 * hop + turn + EPS);
    EXPECT_EQ(DieOf(0).showCount, 2);
    EXPECT_EQ(logic.TURN_INDEX, 0) << "the capture plays again";
    EXPECT_EQ(Pending(), 0u);
}

}  // namespace
}  // namespace ludo::coretest
