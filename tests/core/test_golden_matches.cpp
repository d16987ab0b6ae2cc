/*
 * Plays whole bot matches from fixed seeds in three ways and holds each to the same table of
 * results. One loop lets the kernel choose the pieces, one asks the Normal computer player, and
 * one clicks a die in the game and lets the scheduler run to the end. Each gathers its figures in
 * a GoldenMatch, has CompleteOrder fill in the last place and compares it whole. The three agree
 * only if they draw random numbers in the same order, since one extra draw shifts those after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "core/bots/ComputerPlayer.h"
#include "core/rules/BotTurn.h"
#include "core/rules/TurnRules.h"
#include "platform/services/Random.h"
#include "tests/core/KernelMatches.h"
#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

// Whole bot matches on the test board, one seed each: any change of a rule, of the bot's
// choice or of the order of the random draws changes some figure here.
struct GoldenMatch {
    int players;
    std::uint64_t seed;
    std::array<int, 4> order;  // first to last; the first `players` entries
    int rolls;
    int captures;
    // Counted by the value shown, so a third six that was drawn again as 1 to 5 is not among them.
    int sixes;
    friend bool operator==(const GoldenMatch&, const GoldenMatch&) = default;
};

// GoogleTest finds this by its name and argument types and uses it to print a mismatch in words.
void PrintTo(const GoldenMatch& match, std::ostream* out) {
    *out << match.players << " players, seed " << match.seed << ": order";
    for (int k = 0; k < match.players; ++k) *out << " " << match.order[k];
    *out << ", " << match.rolls << " rolls, " << match.captures << " captures, " << match.sixes
         << " sixes";
}

// The first row reads: two players, seed 1, player 0 ahead of player 1, after 129 rolls, 4
// captures and 24 sixes.
constexpr GoldenMatch GOLDEN[] = {
    {2, 1, {0, 1}, 129, 4, 24},          {2, 2, {1, 0}, 157, 0, 27},
    {2, 3, {0, 1}, 211, 8, 34},          {2, 2024, {0, 1}, 143, 1, 26},
    {3, 1, {0, 2, 1}, 275, 8, 46},       {3, 2, {1, 0, 2}, 339, 10, 56},
    {3, 3, {0, 2, 1}, 309, 10, 51},      {3, 2024, {0, 1, 2}, 226, 4, 38},
    {4, 1, {0, 1, 2, 3}, 537, 31, 83},   {4, 2, {2, 3, 1, 0}, 401, 17, 64},
    {4, 3, {0, 2, 1, 3}, 443, 15, 71},   {4, 2024, {2, 1, 3, 0}, 558, 32, 81},
};

// The one player not ranked comes last.
void CompleteOrder(GoldenMatch& match, const std::vector<int>& ranked) {
    // Expects at most one player to be lacking: with three players and {1, 0} ranked, player 2
    // goes to entry 2. More than one would overwrite each other there. Entries past the player
    // count stay 0, as in the table, because the comparison covers the whole array.
    for (std::size_t k = 0; k < ranked.size(); ++k) match.order[k] = ranked[k];
    for (int player = 0; player < match.players; ++player)
        if (std::find(ranked.begin(), ranked.end(), player) == ranked.end())
            match.order[static_cast<std::size_t>(match.players - 1)] = player;
}

class GoldenMatchTest : public MatchFixture, public ::testing::WithParamInterface<GoldenMatch> {};

TEST_P(GoldenMatchTest, OnTheKernel) {
    const GoldenMatch& golden = GetParam();
    const rules::MatchRoutes routes = KernelRoutes(golden.players);
    platform::SeededRandom seeded(golden.seed);
    rules::MatchRecord match = rules::MatchRecord::Start(golden.players);
    GoldenMatch played{golden.players, golden.seed, {}, 0, 0, 0};
    // The cap turns a match that never ends into a mismatch instead of a hang; the longest row has
    // 558 rolls.
    while (!rules::IsGameOver(match) && played.rolls < 20000) {
        const rules::TurnRecord turn = rules::PlayBotTurn(match, routes, seeded);
        ++played.rolls;
        played.captures += turn.captures;
        played.sixes += turn.value == 6 ? 1 : 0;
    }
    CompleteOrder(played, {match.Winners().begin(), match.Winners().end()});
    EXPECT_EQ(played, golden);
}

// The Normal computer player is the game's rule: the same matches, figure for figure.
TEST_P(GoldenMatchTest, ByTheNormalComputerPlayer) {
    const GoldenMatch& golden = GetParam();
    const rules::MatchRoutes routes = KernelRoutes(golden.players);
    const auto normal = bots::MakeComputerPlayer(bots::BotLevel::Normal, routes, 0);
    platform::SeededRandom seeded(golden.seed);
    rules::MatchRecord match = rules::MatchRecord::Start(golden.players);
    // One occupancy serves the whole match, and the lambda below hands the same object to the
    // computer player, so it chooses by the cells the rules are using. It starts empty because the
    // pieces start in their yards.
    rules::CellOccupancy cells;
    GoldenMatch played{golden.players, golden.seed, {}, 0, 0, 0};
    while (!rules::IsGameOver(match) && played.rolls < 20000) {
        const rules::TurnRecord turn = rules::PlayTurn(
            match, cells, routes, seeded,
            [&](const rules::MatchRecord& now, int player, int value, rules::PieceSet movable) {
                return normal->ChoosePiece(now, cells, player, value, movable);
            });
        ++played.rolls;
        played.captures += turn.captures;
        played.sixes += turn.value == 6 ? 1 : 0;
    }
    CompleteOrder(played, {match.Winners().begin(), match.Winners().end()});
    EXPECT_EQ(played, golden);
}

TEST_P(GoldenMatchTest, ThroughTheGame) {
    const GoldenMatch& golden = GetParam();
    random.fallback.emplace(golden.seed);
    // Player 0 is played by the bot too, so the single click below is enough to set the whole
    // match going.
    logic.isUserPlayedByBot = true;
    StartMatch(golden.players, GameType::WithBot);
    DieOf(0).HandleClick();
    scheduler.RunUntilIdle(1e6);

    ASSERT_EQ(screens.gameOverLists.size(), 1u);
    GoldenMatch played{golden.players, golden.seed, {}, 0, 0, 0};
    // The game keeps no roll total here, so rolls and sixes are read from the faces each die has
    // shown.
    for (int p = 0; p < golden.players; ++p)
        for (const int face : DieOf(p).rolledFaces) {
            ++played.rolls;
            played.sixes += face == 6 ? 1 : 0;
        }
    played.captures = static_cast<int>(sounds.Count("PieceCaptured"));
    CompleteOrder(played, screens.gameOverLists[0]);
    EXPECT_EQ(played, golden);
}

// Test names must be unique and free of spaces, so players and seed are joined, as in
// 4Players_Seed2024.
INSTANTIATE_TEST_SUITE_P(PlayersAndSeeds, GoldenMatchTest, ::testing::ValuesIn(GOLDEN),
                         [](const auto& info) {
                             return std::to_string(info.param.players) + "Players_Seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace ludo::coretest
