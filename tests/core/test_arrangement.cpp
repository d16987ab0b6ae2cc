/*
 * Walks a piece onto a safe cell where others wait and checks how the engine draws the crowd:
 * inner offset, scale and sorting layer for one to nine pieces, and no arrangement at all for ten.
 * Pieces are placed directly, then one real move triggers the arrangement, and the clock is
 * advanced past the last hop before anything is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

// The slots of a shared cell around its centre, as the board art expects them.
constexpr platform::Vec2 SLOTS[8] = {{-0.07f, -0.08f}, {-0.07f, 0.075f}, {0.08f, 0.075f},
                                     {0.08f, -0.08f},  {-0.14f, 0.0f},   {0.14f, 0.0f},
                                     {0.0f, 0.15f},    {0.0f, -0.15f}};
// Not a valid index into SLOTS, so it has to be tested before the lookup.
constexpr int CENTRE = -1;

using ArrangementTest = MatchFixture;

// n pieces end up on safe cell 8: the user's piece 0 walks in last and is first in piece
// order. Each row lists the place of every piece on the cell in piece order.
TEST_F(ArrangementTest, PiecesSharingACellTable) {
    struct Case {
        std::vector<int> places;  // slot, or CENTRE
        std::vector<const char*> layers;
    };
    // Two pieces take the diagonal slots 0 and 2, not 0 and 1. From five on, an odd count puts its
    // last piece in the centre. Layers mostly follow the piece order, but the second of two gets
    // Player3, the layer of its slot.
    const Case cases[] = {
        {{CENTRE}, {"PlayerNormal"}},
        {{0, 2}, {"Player1", "Player3"}},
        {{0, 1, 2}, {"Player1", "Player2", "Player3"}},
        {{0, 1, 2, 3}, {"Player1", "Player2", "Player3", "Player4"}},
        {{0, 1, 2, 3, CENTRE}, {"Player1", "Player2", "Player3", "Player4", "Player5"}},
        {{0, 1, 2, 3, 4, 5},
         {"Player1", "Player2", "Player3", "Player4", "Player5", "Player6"}},
        {{0, 1, 2, 3, 4, 5, CENTRE},
         {"Player1", "Player2", "Player3", "Player4", "Player5", "Player6", "Player7"}},
        {{0, 1, 2, 3, 4, 5, 6, 7},
         {"Player1", "Player2", "Player3", "Player4", "Player5", "Player6", "Player7",
          "Player8"}},
        {{0, 1, 2, 3, 4, 5, 6, 7, CENTRE},
         {"Player1", "Player2", "Player3", "Player4", "Player5", "Player6", "Player7",
          "Player8", "Player9"}},
    };
    // Already on the cell, in piece order after the walker.
    const std::pair<int, int> waiting[] = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1},
                                           {1, 2}, {1, 3}, {2, 0}, {2, 1}};
    for (const Case& c : cases) {
        const std::size_t n = c.places.size();
        SCOPED_TRACE(::testing::Message() << n << " pieces");
        // A new match for every row, so pieces left on the cell by the previous row are not
        // counted again.
        Restart(3);
        PutAt(0, 0, 5);
        std::vector<FakePiece*> onCell{&PieceOf(0, 0)};
        // The walker is one of the n, so n - 1 pieces wait; with n = 1 the loop places none.
        for (std::size_t k = 0; k + 1 < n; ++k) {
            PutOnCell(waiting[k].first, waiting[k].second, 8);
            onCell.push_back(&PieceOf(waiting[k].first, waiting[k].second));
        }
        // Three steps from local index 5 bring the walker to 8, so the arrangement runs on its
        // arrival.
        MoveBy(0, 0, 3);
        Run(3 * logic.WAITTIME_FOR_PIECEMOVE + EPS);

        for (std::size_t k = 0; k < n; ++k) {
            SCOPED_TRACE(k);
            const FakePiece& piece = *onCell[k];
            const platform::Vec2 at = c.places[k] == CENTRE ? platform::Vec2{} : SLOTS[c.places[k]];
            // A piece alone keeps full size; any sharing halves it, whatever the count.
            const float scale = n == 1 ? 1.0f : 0.5f;
            EXPECT_TRUE(Near(piece.VisualOffset(), at));
            EXPECT_TRUE(Near(piece.VisualScale(), {scale, scale}));
            EXPECT_EQ(piece.layer, c.layers[k]);
            EXPECT_EQ(piece.isScaleDown, n > 1);
            EXPECT_TRUE(Near(piece.Drawn(), board.Point(8))) << "only the inner visual moves";
        }
    }
}

// Nine waiting pieces plus the walker make ten, one more than the largest arrangement in the table
// above.
TEST_F(ArrangementTest, TenPiecesOnACellAreLeftAsTheyWere) {
    StartMatch(3);
    PutAt(0, 0, 5);
    const std::pair<int, int> waiting[] = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1},
                                           {1, 2}, {1, 3}, {2, 0}, {2, 1}};
    for (const auto& [player, piece] : waiting) PutOnCell(player, piece, 8);
    MoveBy(0, 0, 3);
    Run(3 * logic.WAITTIME_FOR_PIECEMOVE + EPS);
    // The walker still has the layer it was given for walking, since no arrangement replaced it.
    EXPECT_EQ(PieceOf(0, 0).layer, "Moving");
    for (const auto& [player, piece] : waiting) {
        // Placing a piece by hand does not set its layer, so the initial one shows that the engine
        // never touched it.
        EXPECT_EQ(PieceOf(player, piece).layer, FakePiece::TEMPLATE_LAYER);
        EXPECT_FALSE(PieceOf(player, piece).isScaleDown);
    }
}

}  // namespace
}  // namespace ludo::coretest
