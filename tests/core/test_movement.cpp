#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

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

    // Two checks bracket the deadline: the first stops EPS before the pause ends, the second EPS
    // after it. A piece arranged too early fails one, a piece arranged too late the other.
    Run(logic.WAITTIME_FOR_PIECEMOVE - EPS);
    EXPECT_EQ(piece.layer, FakePiece::TEMPLATE_LAYER);
    Run(2 * EPS);
    EXPECT_EQ(piece.layer, "Player1") << "the entry cell is arranged";
    EXPECT_EQ(PieceOf(3, 0).layer, "Player3");
    EXPECT_FALSE(PieceOf(3, 0).IsOnHome()) << "nothing is captured on leaving the yard";
    EXPECT_EQ(piece.currentIndex, 0) << "the six moves it no further";

    // The clock already stands EPS past the end of the move, so one full turn wait lands just
    // after the change.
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
    // Step k falls at (k - 1) * step, the first one at time 0. With a step of 0.3 s, k = 3 is
    // checked from just after 0.6 s to just before 0.9 s, and the piece stands on 13 throughout.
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
    // Two pieces on one cell take slots 0 and 2, not 0 and 1.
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

    // The walker stepped onto 11 when the growing back ended. One pause later it steps onto 12,
    // and after the second pause it is placed there, so two pauses cover the rest of the walk.
    Run(logic.WAITTIME_FOR_PIECEMOVE * 2);
    EXPECT_EQ(walker.currentIndex, 12);
    EXPECT_EQ(walker.layer, "PlayerNormal");
}

// Where a walk of the user's piece leaves every piece it meets once the match waits for the
// next roll. A place is a cell of the track (the user's local index k is cell k), the yard or
// the finish; two players sit at seats 0 and 2, three at 0, 1 and 2. A capture plays again,
// and so does reaching the finish; the turn changes once either way.
TEST_F(MovementTest, WhereAWalkLeavesThePiecesTable) {
    constexpr int YARD = rules::YARD;
    constexpr int FINISH = rules::FINISH;
    struct Placed {
        int player;
        int piece;
        int at;
    };
    struct Left {
        int player;
        int piece;
        int at;
        // A slot's layer for a piece sharing its cell, drawn at half size; none: as it was.
        const char* layer;
    };
    struct Row {
        const char* name;
        int players;
        std::vector<Placed> before;
        int piece;  // of the user, the one that walks
        int value;
        std::vector<Left> after;
        int captured;
        int next;  // who rolls next
    };
    // clang-format off
    const Row rows[] = {
        {"passing over a piece does nothing", 2, {{0, 0, 10}, {1, 0, 12}}, 0, 4,
         {{0, 0, 14, "PlayerNormal"}, {1, 0, 12, nullptr}}, 0, 1},
        {"nothing is captured on a safe cell and everyone there is placed", 3,
         {{0, 0, 5}, {1, 0, 8}, {2, 0, 8}}, 0, 3,
         {{0, 0, 8, "Player1"}, {1, 0, 8, "Player2"}, {2, 0, 8, "Player3"}}, 0, 1},
        {"own pieces on the cell stay beside the mover, only the opponent goes back", 2,
         {{0, 0, 10}, {0, 1, 14}, {1, 0, 14}}, 0, 4,
         {{0, 0, 14, "Player1"}, {0, 1, 14, "Player3"}, {1, 0, YARD, "Moving"}}, 1, 0},
        {"reaching the finish plays again and places the finished pieces", 3,
         {{0, 1, FINISH}, {0, 0, 50}}, 0, 6,
         {{0, 0, FINISH, "Player1"}, {0, 1, FINISH, "Player3"}}, 0, 0},
    };
    // clang-format on
    const auto place = [this](const Placed& p) {
        if (p.player == 0 || p.at == YARD || p.at == FINISH)
            PutAt(p.player, p.piece, p.at);
        else
            PutOnCell(p.player, p.piece, p.at);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart(row.players);
        sounds.played.clear();
        for (const Placed& p : row.before) place(p);
        MoveBy(0, row.piece, row.value);
        scheduler.RunUntilIdle(100.0);

        for (const Left& left : row.after) {
            SCOPED_TRACE(::testing::Message() << "piece " << left.player << " " << left.piece);
            const FakePiece& piece = PieceOf(left.player, left.piece);
            if (left.player == 0 || left.at == YARD || left.at == FINISH)
                EXPECT_EQ(piece.currentIndex, left.at);
            else
                EXPECT_EQ(piece.currentGlobalIndex, left.at);
            if (!left.layer) continue;
            EXPECT_EQ(piece.layer, left.layer);
            const std::string_view layer = left.layer;
            EXPECT_EQ(piece.isScaleDown, layer.size() == 7 && layer.rfind("Player", 0) == 0);
        }
        const bool finished = PieceOf(0, row.piece).currentIndex == FINISH;
        EXPECT_EQ(sounds.Count("PieceMove"), row.value);
        EXPECT_EQ(sounds.Count("PieceCaptured"), row.captured);
        EXPECT_EQ(sounds.Count("PieceAtFinalHome"), finished ? 1 : 0);
        if (finished) {
            EXPECT_EQ(sounds.played.back(), "PieceAtFinalHome");
        }
        EXPECT_EQ(logic.TURN_INDEX, row.next);
        int shown = 0;
        for (const auto& die : dice) shown += die->showCount;
        EXPECT_EQ(shown, 2) << "the first turn and one change";
        EXPECT_EQ(Pending(), 0u);
    }
}

}  // namespace
}  // namespace ludo::coretest
