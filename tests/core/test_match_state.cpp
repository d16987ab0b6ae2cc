/*
 * Checks the bookkeeping around a match: the piece list and first turn that setup leaves, the
 * mapping from a player's route to board cells, the yard and movability rules, and what clearing
 * or leaving a match resets. The tests drive the shared `logic` object through the fixture's
 * helpers, and StartMatch has to come before any piece or die is touched. Time passes only through
 * Run, so work stays queued in the scheduler until a test advances the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/core/MatchFixture.h"
#include "tests/support/StandInPieceAndDie.h"

namespace ludo::coretest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MatchStateTest = MatchFixture;

TEST_F(MatchStateTest, GlobalPiecesListPlayerByPlayerInPieceOrder) {
    StartMatch(3);
    ASSERT_EQ(logic.globalPieces.size(), 12u);
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(logic.globalPieces[4 * p + i], &PieceOf(p, i));
    // Slot 6 is 4 * 1 + 2, so it holds piece 2 of player 1.
    EXPECT_EQ(logic.globalPieces[6]->playerID, 1);
    EXPECT_EQ(logic.globalPieces[6]->pieceID, 2);
    EXPECT_EQ(logic.CURRENT_PLAYER_COUNT, 3);
}

TEST_F(MatchStateTest, SetupOpensTheFirstTurnForTheUserAndAsksForAnInterstitial) {
    StartMatch(4, GameType::WithBot);
    EXPECT_TRUE(DieOf(0).clickable);
    EXPECT_TRUE(DieOf(0).shown);
    EXPECT_EQ(DieOf(0).tapTweens, 1);
    for (int p = 1; p < 4; ++p) {
        EXPECT_FALSE(DieOf(p).clickable) << p;
        EXPECT_FALSE(DieOf(p).shown) << p;
    }
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(DieOf(0).clicks, 0) << "nothing rolls by itself at the start";
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(MatchStateTest, SetupRunsWithoutScreensSoundsOrAds) {
    // The references are cleared before StartMatch so that setup runs without them too, not just
    // the walk.
    logic.GameUIRef = nullptr;
    logic.AudioFXRef = nullptr;
    logic.AdManagerRef = nullptr;
    StartMatch(2);
    // 50 + 6 is the finish at 56, so the walk also reaches the finish sound; six steps of 0.3 s
    // end at 1.8 s, inside the 2 s run.
    PutAt(0, 0, 50);
    MoveBy(0, 0, 6);
    Run(2.0);
    EXPECT_EQ(PieceOf(0, 0).currentIndex, rules::FINISH);
}

TEST_F(MatchStateTest, RoutesMapLocalToGlobalIndices) {
    StartMatch(4);
    EXPECT_EQ(logic.LocalIndexToGlobalIndex(0, 0), 0);
    EXPECT_EQ(logic.LocalIndexToGlobalIndex(1, 0), 13);
    // Player 1 enters at cell 13, and 13 + 40 = 53 wraps round the 52-cell track to 1.
    EXPECT_EQ(logic.LocalIndexToGlobalIndex(1, 40), 1);
    // From local 51 on, each player has six cells of its own behind the track: 6 * 3 + 0 = 18
    // here, and 6 * 2 + 5 = 17 for player 2 at local 56.
    EXPECT_EQ(logic.LocalIndexToGlobalIndex(3, 51), TestBoard::TRACK + 18);
    EXPECT_EQ(logic.LocalIndexToGlobalIndex(2, 56), TestBoard::TRACK + 17);
}

TEST_F(MatchStateTest, AllPiecesAtHomeMeansAllFourInTheYard) {
    StartMatch(2);
    EXPECT_TRUE(logic.IsAllPiecesAtHome(0));
    Finish(0, {0, 1});
    EXPECT_FALSE(logic.IsAllPiecesAtHome(0)) << "two finished and two in the yard";
    PutAt(1, 3, 0);
    EXPECT_FALSE(logic.IsAllPiecesAtHome(1));
    // Sending the piece back makes the answer true again, so it follows the current positions.
    PutAt(1, 3, rules::YARD);
    EXPECT_TRUE(logic.IsAllPiecesAtHome(1));
}

TEST(PieceTest, MovableOnlyWithinTheRouteAndOutOfTheYardOnASix) {
    struct Case {
        int at;
        int value;
        bool movable;
    };
    // On the route the sum may reach 56 but not pass it: 53 + 3 is allowed, 53 + 4 is not.
    const Case cases[] = {{-1, 6, true}, {-1, 5, false}, {-1, 1, false}, {0, 1, true},
                          {50, 6, true}, {51, 6, false}, {53, 3, true},  {53, 4, false},
                          {55, 1, true}, {56, 1, false}, {56, 6, false}};
    for (const Case& c : cases) {
        testsupport::StandInPiece piece;
        piece.currentIndex = c.at;
        EXPECT_EQ(piece.IsMovable(c.value), c.movable) << "at " << c.at << " with " << c.value;
    }
}

TEST_F(MatchStateTest, ClearEmptiesTheListsAndKeepsTheLastRollAndFlag) {
    StartMatch(3);
    // Every value set here differs from its cleared state, so a field that is skipped shows up
    // below.
    SetMatch([](rules::MatchRecord& match) {
        match.turn = 2;
        match.extraTurn = true;
        match.sixRun = 2;
    });
    Rank(1);
    logic.CURRENT_DICE_COUNT = 4;
    logic.highlightedPieceGlobalIndexList = {5, 5};

    logic.ClearGameData();

    EXPECT_EQ(logic.TURN_INDEX, 0);
    EXPECT_THAT(logic.globalPieces, IsEmpty());
    EXPECT_THAT(logic.continuesSixDiceList, IsEmpty());
    EXPECT_THAT(logic.winnerIndexList, IsEmpty());
    EXPECT_THAT(logic.highlightedPieceGlobalIndexList, IsEmpty());
    EXPECT_EQ(logic.CURRENT_DICE_COUNT, 4);
    EXPECT_TRUE(logic.isApplicableForSequentialTurn);
    EXPECT_THAT(logic.globalSafePositionindexlist, ElementsAre(0, 8, 13, 21, 26, 34, 39, 47));
    for (int p = 0; p < 3; ++p) EXPECT_FALSE(DieOf(p).clickable) << p;
}

// A walk and a walk back are under way when the user goes home: neither acts on the match
// that follows.
TEST_F(MatchStateTest, NothingPendingFromALeftMatchActsOnTheNext) {
    StartMatch(2);
    PutAt(0, 0, 10);
    PutOnCell(1, 0, 12);
    MoveBy(0, 0, 2);
    // Two steps of 0.3 s bring the walker from 10 to 12, the opponent's cell.
    Run(0.6 + EPS);  // the capture has started
    ASSERT_GT(Pending(), 0u);
    // Taken before the restart, which gives the match a new scope; the old one is needed to count
    // its leftovers.
    const platform::Scheduler::Scope left = logic.MatchScope();

    Restart(2);
    EXPECT_EQ(scheduler.PendingCount(left), 0u);
    EXPECT_NE(logic.MatchScope(), left);
    // Copied after the restart, so only sounds from the following 30 s can make a difference.
    const std::vector<std::string> soundsBefore = sounds.played;
    Run(30.0);
    EXPECT_EQ(sounds.played, soundsBefore);
    EXPECT_EQ(logic.TURN_INDEX, 0);
    EXPECT_EQ(DieOf(0).showCount, 1) << "no turn change from the old match";
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(PieceOf(p, i).IsOnHome());
}

}  // namespace
}  // namespace ludo::coretest
