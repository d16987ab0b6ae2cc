#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

using ::testing::ElementsAre;

using MovementTest = MatchFixture;

TEST_F(MovementTest, LeavingTheYardStopsOnTheEntryCell) {
    StartMatch(4);
    PutOnCell(3, 0, 0);  // an opponent waits on the user's entry cell
    MoveBy(0, 0, 6);

    FakePiece& piece = PieceOf(0, 0);
    EXPECT_EQ(piece.currentIndex, 0);
    EXPECT_EQ(piece.currentGlobalIndex, 0);
    EXPECT_TRUE(Near(piece.Drawn(), board.Point(0)));
    EXPECT_THAT(sounds.played, ElementsAre("PieceMove"));
    EXPECT_EQ(piece.layer, FakePiece::TEMPLATE_LAYER) << "no walking layer out of the yard";

    Run(logic.WAITTIME_FOR_PIECEMOVE - EPS);
    EXPECT_EQ(piece.layer, FakePiece::TEMPLATE_LAYER);
    Run(2 * EPS);
    EXPECT_EQ(piece.layer, "Player1") << "the entry cell is arranged";
    EXPECT_EQ(PieceOf(3, 0).layer, "Player3");
    EXPECT_FALSE(PieceOf(3, 0).IsOnHome()) << "nothing is captured on leaving the yard";
    EXPECT_EQ(piece.currentIndex, 0) << "the six moves it no further";

    Run(logic.WAITTIME_FOR_TURNCHANGE);
    EXPECT_EQ(logic.TURN_INDEX, 1) << "leaving the yard earns nothing by itself";
}

TEST_F(MovementTest, AWalkTakesOneCellPerStepAndEndsAfterItsLastPause) {
    StartMatch(2);
    PutAt(0, 0, 10);
    MoveBy(0, 0, 4);
    FakePiece& piece = PieceOf(0, 0);
    EXPECT_EQ(piece.layer, "Moving");

    const double step = logic.WAITTIME_FOR_PIECEMOVE;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        RunUntil((k - 1) * step + EPS);
        EXPECT_EQ(piece.currentIndex, 10 + k);
        EXPECT_EQ(piece.currentGlobalIndex, 10 + k);
        EXPECT_TRUE(Near(piece.Drawn(), board.Point(10 + k)));
        EXPECT_EQ(sounds.Count("PieceMove"), k);
        RunUntil(k * step - EPS);
        EXPECT_EQ(piece.currentIndex, 10 + k);
        EXPECT_EQ(piece.layer, "Moving");
    }
    // 1.2 s after the start the walk is over: the piece is placed alone on its cell.
    RunUntil(4 * step + EPS);
    EXPECT_EQ(piece.currentIndex, 14);
    EXPECT_EQ(piece.layer, "PlayerNormal");
    EXPECT_EQ(sounds.Count("PieceMove"), 4);
    Run(logic.WAITTIME_FOR_TURNCHANGE);
    EXPECT_EQ(logic.TURN_INDEX, 1);
}

// Two of the user's pieces share cell 10 at half size. The one that walks first grows back
// and waits for that, then the one left behind is placed alone right after the first step.
TEST_F(MovementTest, LeavingASharedCellRestoresBothPieces) {
    StartMatch(2);
    PutAt(0, 0, 10);
    PutAt(0, 1, 10);
    Shrink(0, 0, 0);
    Shrink(0, 1, 2);
    MoveBy(0, 1, 2);

    FakePiece& walker = PieceOf(0, 1);
    FakePiece& stays = PieceOf(0, 0);
    EXPECT_FALSE(walker.isScaleDown);
    EXPECT_TRUE(Near(walker.VisualOffset(), logic.normalPos));
    EXPECT_TRUE(Near(walker.VisualScale(), logic.noramlScale));
    EXPECT_EQ(walker.layer, "Moving");
    EXPECT_EQ(walker.currentIndex, 10) << "it first grows back";
    EXPECT_TRUE(stays.isScaleDown);

    Run(logic.WAITTIME_FOR_SCALEUPDOWN - EPS);
    EXPECT_EQ(walker.currentIndex, 10);
    Run(2 * EPS);
    EXPECT_EQ(walker.currentIndex, 11);
    EXPECT_FALSE(stays.isScaleDown);
    EXPECT_TRUE(Near(stays.VisualOffset(), logic.normalPos));
    EXPECT_TRUE(Near(stays.VisualScale(), logic.noramlScale));
    EXPECT_EQ(stays.layer, "PlayerNormal");

    Run(logic.WAITTIME_FOR_PIECEMOVE * 2);
    EXPECT_EQ(walker.currentIndex, 12);
    EXPECT_EQ(walker.layer, "PlayerNormal");
}

TEST_F(MovementTest, ReachingTheFinishPlaysAgainAndPlacesTheFinishedPieces) {
    StartMatch(3);
    Finish(0, {1});
    PutAt(0, 0, 50);
    MoveBy(0, 0, 6);
    Run(6 * logic.WAITTIME_FOR_PIECEMOVE + EPS);

    EXPECT_EQ(PieceOf(0, 0).currentIndex, rules::FINISH);
    EXPECT_EQ(sounds.played.back(), "PieceAtFinalHome");
    EXPECT_EQ(sounds.Count("PieceMove"), 6);
    EXPECT_TRUE(logic.isApplicableForSequentialTurn);
    EXPECT_EQ(PieceOf(0, 0).layer, "Player1");
    EXPECT_EQ(PieceOf(0, 1).layer, "Player3");
    Run(logic.WAITTIME_FOR_TURNCHANGE);
    EXPECT_EQ(logic.TURN_INDEX, 0);
}

TEST_F(MovementTest, PassingOverPiecesDoesNothing) {
    StartMatch(2);
    PutAt(0, 0, 10);
    PutOnCell(1, 0, 12);
    MoveBy(0, 0, 4);
    Run(4 * logic.WAITTIME_FOR_PIECEMOVE + EPS);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 14);
    EXPECT_EQ(PieceOf(1, 0).currentGlobalIndex, 12);
    EXPECT_EQ(sounds.Count("PieceCaptured"), 0);
}

}  // namespace
}  // namespace ludo::coretest
