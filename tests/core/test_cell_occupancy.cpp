#include <gtest/gtest.h>

#include "core/rules/BotTurn.h"
#include "core/rules/CellOccupancy.h"
#include "core/rules/MoveRules.h"
#include "core/rules/TurnRules.h"
#include "platform/services/Random.h"
#include "tests/core/KernelMatches.h"

namespace ludo::coretest {
namespace {

using rules::CellOccupancy;
using rules::FINISH;
using rules::PieceSet;

// What the occupancy says a walk of `player`'s ending at `local` captures, against the plain
// search over every opposing piece, for every player and every cell of its route.
void ExpectCapturesOfTheSearch(const rules::MatchRecord& match, const CellOccupancy& cells,
                               const rules::MatchRoutes& routes) {
    for (int player = 0; player < match.players; ++player)
        for (int local = 0; local <= FINISH; ++local) {
            const PieceSet read = routes.IsSafe(player, local)
                                      ? PieceSet{}
                                      : cells.On(routes.Slot(player, local)) &
                                            PieceSet::OthersThan(player);
            ASSERT_EQ(read, rules::CapturedOn(match, routes, player, routes.Cell(player, local)))
                << "player " << player << " at " << local;
        }
}

// The occupancy kept beside a record turn after turn is the one made from the record, and
// answers every capture as the search does, over whole matches of each size.
TEST(CellOccupancyTest, KeptBesideTheRecordItStaysTheRecordsTurnAfterTurn) {
    for (int players = rules::MIN_PLAYERS; players <= rules::MAX_PLAYERS; ++players) {
        const rules::MatchRoutes routes = KernelRoutes(players);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << players << " players, seed " << seed);
            platform::SeededRandom random(seed);
            rules::MatchRecord match = rules::MatchRecord::Start(players);
            CellOccupancy cells;
            for (int turn = 0; turn < 20000 && !rules::IsGameOver(match); ++turn) {
                rules::PlayBotTurn(match, cells, routes, random);
                ASSERT_EQ(cells, CellOccupancy(match, routes)) << "after turn " << turn;
                ExpectCapturesOfTheSearch(match, cells, routes);
                if (HasFatalFailure()) return;
            }
            ASSERT_TRUE(rules::IsGameOver(match));
        }
    }
}

// Turn for turn, a record played with its occupancy kept and one whose occupancy is made
// afresh every turn play the same match.
TEST(CellOccupancyTest, AKeptOccupancyPlaysTheMatchOfAFreshOne) {
    const rules::MatchRoutes routes = KernelRoutes(4);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::SeededRandom keptRandom(seed);
        platform::SeededRandom freshRandom(seed);
        rules::MatchRecord kept = rules::MatchRecord::Start(4);
        rules::MatchRecord fresh = kept;
        CellOccupancy cells;
        while (!rules::IsGameOver(kept)) {
            ASSERT_EQ(rules::PlayBotTurn(kept, cells, routes, keptRandom),
                      rules::PlayBotTurn(fresh, routes, freshRandom));
            ASSERT_EQ(kept, fresh) << "seed " << seed;
        }
    }
}

// Pieces of two players on one cell share its slot; so do a player's own pieces there.
TEST(CellOccupancyTest, PiecesOnOneCellShareItsSlot) {
    const rules::MatchRoutes routes = KernelRoutes(2);
    rules::MatchRecord match = rules::MatchRecord::Start(2);
    match.pieces[0] = {30, 30, rules::YARD, FINISH};
    match.pieces[1] = {4, rules::YARD, rules::YARD, rules::YARD};  // player 1's 4 is cell 30
    ASSERT_EQ(routes.Cell(1, 4), routes.Cell(0, 30));
    const CellOccupancy cells(match, routes);
    PieceSet onThirty;
    onThirty.Add(0, 0);
    onThirty.Add(0, 1);
    onThirty.Add(1, 0);
    EXPECT_EQ(cells.On(routes.Slot(0, 30)), onThirty);
    EXPECT_NE(routes.Slot(0, FINISH), routes.Slot(1, FINISH));
    EXPECT_EQ(cells.On(routes.Slot(1, 0)), PieceSet{});
}

}  // namespace
}  // namespace ludo::coretest
