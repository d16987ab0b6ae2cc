/*
 * Plays whole matches of bots from the first roll to the game over screen, then checks the outcome
 * against the winner list, the log, the sounds and the pieces. After the first click each event
 * leads to the next, so one run of the scheduler carries a match to its end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

using ::testing::Combine;
using ::testing::Range;
using ::testing::Values;

// Bots play whole matches, the user simulated as one, with the clock jumped from one due
// time to the next. Whatever the dice, a match ends by itself keeping the rules' invariants,
// every piece drawn where it stands.
class WholeMatchTest : public MatchFixture,
                       public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(WholeMatchTest, BotsPlayUntilAllButOneHaveFinished) {
    const auto [players, seed] = GetParam();
    random.fallback.emplace(static_cast<std::uint64_t>(seed));
    logic.isUserPlayedByBot = true;
    StartMatch(players, GameType::WithBot);
    // StartMatch leaves the opening die unrolled even for a simulated user; without this click the
    // match would not begin.
    DieOf(0).HandleClick();

    const double gameSeconds = scheduler.RunUntilIdle(1e6);
    EXPECT_LT(gameSeconds, 1e6) << "the match must end by itself";
    EXPECT_EQ(Pending(), 0u);

    ASSERT_EQ(screens.gameOverLists.size(), 1u);
    const std::vector<int>& winners = screens.gameOverLists[0];
    // The last player left never finishes: four players give three winners, ranked from 0 by their
    // place in the list.
    ASSERT_EQ(winners.size(), static_cast<std::size_t>(players - 1));
    std::vector<std::string> expectedLog;
    for (std::size_t rank = 0; rank < winners.size(); ++rank) {
        EXPECT_EQ(screens.badges[rank], (RecordingScreens::Badge{winners[rank],
                                                                 static_cast<int>(rank)}));
        expectedLog.push_back("WINNER ADDED TO THE LIST =>" + std::to_string(winners[rank]));
    }
    expectedLog.emplace_back("GAME OVER");
    EXPECT_EQ(log.lines, expectedLog) << "bots pass silently";

    EXPECT_EQ(logic.RuleBreach(), std::nullopt);
    int finished = 0;
    int kills = 0;
    for (int p = 0; p < players; ++p) {
        for (int i = 0; i < 4; ++i) {
            const FakePiece& piece = PieceOf(p, i);
            SCOPED_TRACE(::testing::Message() << "piece " << p << i);
            const platform::Vec2 place =
                piece.IsOnHome() ? piece.Home() : board.Point(piece.currentGlobalIndex);
            EXPECT_TRUE(Near(piece.Drawn(), place));
            EXPECT_FALSE(piece.clickable);
            EXPECT_FALSE(piece.indicated);
            // The loser may have pieces at the finish too, so they are counted rather than taken
            // as four per winner.
            finished += piece.IsReachedOnDestination() ? 1 : 0;
            kills += piece.kills;
        }
    }
    EXPECT_EQ(sounds.Count("PieceAtFinalHome"), finished);
    EXPECT_EQ(sounds.Count("PieceCaptured"), kills);
    for (int p = 0; p < players; ++p) EXPECT_FALSE(DieOf(p).clickable);
}

// Range leaves out its end: seeds 1 to 20 for each of three player counts, 60 matches.
INSTANTIATE_TEST_SUITE_P(PlayersAndSeeds, WholeMatchTest, Combine(Values(2, 3, 4), Range(1, 21)));

}  // namespace
}  // namespace ludo::coretest
