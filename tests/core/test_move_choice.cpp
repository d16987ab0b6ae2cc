#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MoveChoiceTest : public MatchFixture {
protected:
    // The user's choice after a roll of `value`, as the end of the roll hands it over.
    void OfferToUser(int value) {
        logic.CURRENT_DICE_COUNT = value;
        logic.FindMovablePiece(0, value);
    }
};

TEST_F(MoveChoiceTest, TheOnlyMovablePieceWalksWithoutAClick) {
    StartMatch(2);
    PutAt(0, 0, 20);
    OfferToUser(3);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 21);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(PieceOf(0, i).indicated) << i;
        EXPECT_FALSE(PieceOf(0, i).clickable) << i;
    }
}

// A person is told the turn passes; a bot passes silently.
TEST_F(MoveChoiceTest, WithNothingToMoveTheTurnPasses) {
    struct Row {
        const char* name;
        GameType type;
        int player;
        std::vector<std::string> logged;
    };
    const Row rows[] = {
        {"a person", GameType::Local, 0, {"PASS THE TURN"}},
        {"a bot", GameType::WithBot, 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart(2, row.type);
        log.lines.clear();
        SetTurn(row.player);
        logic.CURRENT_DICE_COUNT = 3;
        if (row.type == GameType::WithBot && row.player != 0)
            logic.FindAndMoveBotPiece(row.player, 3);
        else
            logic.FindMovablePiece(row.player, 3);
        EXPECT_EQ(log.lines, row.logged);
        Run(logic.WAITTIME_FOR_TURNCHANGE + EPS);
        EXPECT_EQ(logic.TURN_INDEX, 1 - row.player);
    }
}

TEST_F(MoveChoiceTest, SeveralMovablePiecesAreOfferedAndTheClickedOneWalks) {
    StartMatch(2);
    PutAt(0, 0, 20);
    PutAt(0, 1, 30);
    PutAt(0, 2, 54);  // too close to the finish for a 4
    OfferToUser(4);

    for (int i : {0, 1}) {
        EXPECT_TRUE(PieceOf(0, i).indicated) << i;
        EXPECT_TRUE(PieceOf(0, i).clickable) << i;
        EXPECT_EQ(PieceOf(0, i).layer, FakePiece::TEMPLATE_LAYER) << "full size keeps its layer";
        EXPECT_EQ(PieceOf(0, i).currentIndex, i == 0 ? 20 : 30) << "waits for the click";
    }
    for (int i : {2, 3}) EXPECT_FALSE(PieceOf(0, i).indicated) << i;
    EXPECT_THAT(logic.highlightedPieceGlobalIndexList, IsEmpty());
    Run(100.0);
    EXPECT_EQ(PieceOf(0, 1).currentIndex, 30) << "no time limit on the choice";

    logic.MovePiece(0, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(PieceOf(0, i).indicated) << i;
        EXPECT_FALSE(PieceOf(0, i).clickable) << i;
    }
    EXPECT_EQ(PieceOf(0, 1).currentIndex, 31);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, 20);
}

// Two of the user's pieces share safe cell 8 with an opponent, all at half size. Both
// movable pieces grow back to the centre on top; the opponent stays in its slot.
TEST_F(MoveChoiceTest, ShrunkCandidatesGrowBackForTheChoice) {
    StartMatch(2);
    PutAt(0, 0, 8);
    PutAt(0, 1, 8);
    PutOnCell(1, 0, 8);
    Shrink(0, 0, 0);
    Shrink(0, 1, 1);
    Shrink(1, 0, 2);
    OfferToUser(2);

    for (int i : {0, 1}) {
        const FakePiece& piece = PieceOf(0, i);
        EXPECT_TRUE(piece.indicated);
        EXPECT_FALSE(piece.isScaleDown);
        EXPECT_TRUE(Near(piece.VisualOffset(), {0.0f, 0.0f}));
        EXPECT_TRUE(Near(piece.VisualScale(), {1.0f, 1.0f}));
        EXPECT_EQ(piece.layer, "Highlighted");
    }
    EXPECT_THAT(logic.highlightedPieceGlobalIndexList, ElementsAre(8, 8));
    const FakePiece& opponent = PieceOf(1, 0);
    EXPECT_TRUE(opponent.isScaleDown);
    EXPECT_EQ(opponent.layer, "Player3");
    EXPECT_FALSE(opponent.indicated);

    // The click: the cell is taken off the list once and arranged again, the walker with
    // it, and then the walker alone grows back for its walk.
    logic.MovePiece(0, 1);
    EXPECT_THAT(logic.highlightedPieceGlobalIndexList, ElementsAre(8));
    EXPECT_TRUE(PieceOf(0, 0).isScaleDown);
    EXPECT_EQ(PieceOf(0, 0).layer, "Player1");
    EXPECT_FALSE(PieceOf(0, 1).isScaleDown);
    EXPECT_TRUE(Near(PieceOf(0, 1).VisualScale(), {1.0f, 1.0f}));
    EXPECT_TRUE(Near(PieceOf(0, 1).VisualOffset(), {0.0f, 0.0f}));
    EXPECT_EQ(PieceOf(0, 1).layer, "Moving");
    EXPECT_EQ(opponent.layer, "Player3");

    Run(logic.WAITTIME_FOR_SCALEUPDOWN + EPS);
    EXPECT_EQ(PieceOf(0, 1).currentIndex, 9);
    EXPECT_EQ(PieceOf(0, 0).layer, "Player1") << "two left on the cell";
    EXPECT_EQ(opponent.layer, "Player3");
}

// A walk out of the yard leaves the grown pieces as they are; the next walk of a piece on
// the path, from another cell, arranges the listed cell again and keeps the list.
TEST_F(MoveChoiceTest, ListedCellsAreArrangedAgainAtTheNextWalkOnThePath) {
    StartMatch(2);
    PutAt(0, 0, 20);
    PutAt(0, 1, 20);
    Shrink(0, 0, 0);
    Shrink(0, 1, 2);
    OfferToUser(6);
    ASSERT_THAT(logic.highlightedPieceGlobalIndexList, ElementsAre(20, 20));
    EXPECT_TRUE(PieceOf(0, 2).indicated) << "yard pieces are offered on a six";

    logic.MovePiece(0, 2);
    Run(logic.WAITTIME_FOR_PIECEMOVE + EPS);
    EXPECT_EQ(PieceOf(0, 2).currentIndex, 0);
    EXPECT_EQ(PieceOf(0, 0).layer, "Highlighted");
    EXPECT_FALSE(PieceOf(0, 0).isScaleDown);

    MoveBy(0, 2, 1);
    EXPECT_THAT(logic.highlightedPieceGlobalIndexList, ElementsAre(20, 20));
    EXPECT_EQ(PieceOf(0, 0).layer, "Player1");
    EXPECT_EQ(PieceOf(0, 1).layer, "Player3");
    EXPECT_TRUE(PieceOf(0, 1).isScaleDown);
}

TEST_F(MoveChoiceTest, InLocalModeEveryPlayerChoosesByClick) {
    StartMatch(4);
    PutAt(2, 0, 20);
    PutAt(2, 1, 30);
    SetTurn(2);
    Script({2});
    DieOf(2).HandleClick();
    Run(logic.WAITTIME_FOR_ROLLDICE + EPS);
    EXPECT_TRUE(PieceOf(2, 0).indicated);
    EXPECT_TRUE(PieceOf(2, 1).clickable);
    EXPECT_EQ(PieceOf(2, 1).currentIndex, 30);
}

// Each row: the bot's (player 1's) pieces by local index, opponents (player 0) by local
// index, the value, and the piece the bot moves.
TEST_F(MoveChoiceTest, BotChoiceTable) {
    constexpr int YARD = rules::YARD;
    constexpr int DONE = rules::FINISH;
    struct Case {
        const char* name;
        std::array<int, 4> bot;
        std::vector<int> user;  // user's pieces 0, 1, ... at these local indices
        int value;
        int moved;
    };
    // Player 1's local k is cell 13 + k; the user's local k is cell k.
    // clang-format off
    const Case cases[] = {
        {"the first yard piece comes out before a later capture", {YARD, DONE, 10, DONE},
         {29}, 6, 0},
        {"a safe landing of piece 1 beats a capture by piece 3", {YARD, 5, YARD, 20}, {36}, 3,
         1},
        {"a capture by piece 0 beats a later yard piece", {10, YARD, DONE, DONE}, {29}, 6, 0},
        {"the farthest piece, the lowest of equals", {30, 44, YARD, 44}, {}, 2, 1},
        {"an own piece on the landing cell is no capture", {10, 20, 16, DONE}, {}, 6, 1},
        {"the only candidate", {YARD, YARD, YARD, 10}, {}, 4, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(4, GameType::WithBot);
        for (int i = 0; i < 4; ++i) PutAt(1, i, c.bot[i]);
        for (std::size_t i = 0; i < c.user.size(); ++i) PutAt(0, static_cast<int>(i), c.user[i]);
        std::array<int, 4> before{};
        for (int i = 0; i < 4; ++i) before[i] = PieceOf(1, i).currentIndex;

        logic.CURRENT_DICE_COUNT = c.value;
        logic.FindAndMoveBotPiece(1, c.value);

        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(PieceOf(1, i).currentIndex != before[i], i == c.moved) << "piece " << i;
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(PieceOf(1, i).indicated);
    }
}

}  // namespace
}  // namespace ludo::coretest
