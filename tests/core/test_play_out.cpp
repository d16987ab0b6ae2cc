#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameWords.h"
#include "core/bots/ComputerPlayer.h"
#include "core/rules/BotTurn.h"
#include "core/rules/TurnRules.h"
#include "tests/core/KernelMatches.h"
#include "tests/core/MatchFixture.h"

namespace ludo::coretest {
namespace {

// A match played out by the kernel alone from its start, every player a bot: its finishing
// order, the player left last included, and what each die showed.
struct PlayedOut {
    std::vector<int> order;
    rules::MatchDice dice{};
};

PlayedOut PlayedOutByTheKernel(int players, std::uint64_t seed) {
    PlayedOut out;
    platform::SeededRandom random(seed);
    rules::MatchRecord match = rules::MatchRecord::Start(players);
    rules::PlayOut(match, KernelRoutes(players), random, {}, &out.dice);
    out.order.assign(match.Winners().begin(), match.Winners().end());
    return out;
}

// The game plays a computer-mode match (the person moved by the bot rule, as the simulator
// does) until the person has finished and a little beyond, wherever in a turn that falls; then
// Finish decides the rest at once. The game-over screen must show the order the kernel reaches
// playing the same match out from the same seed, and the dice panel the same dice.
class PlayOutAtOnce : public MatchFixture {
protected:
    // A fresh computer-mode match on that seed; false when it ended before the moment came.
    bool PlayUntilThePersonHasFinished(int players, std::uint64_t seed) {
        if (!dice.empty()) logic.ClearGameData();
        for (auto& die : dice) retiredDice.push_back(std::move(die));
        for (auto& own : pieces) retiredPieces.push_back(std::move(own));
        dice.clear();
        pieces.clear();
        screens.badges.clear();
        screens.gameOverLists.clear();
        random.asked.clear();
        random.fallback.emplace(seed);
        logic.isUserPlayedByBot = true;
        StartMatch(players, GameType::WithBot);
        DieOf(0).HandleClick();
        const auto personRanked = [&] {
            return std::any_of(screens.badges.begin(), screens.badges.end(),
                               [](const RecordingScreens::Badge& b) { return b.player == 0; });
        };
        while (!personRanked() && Pending() > 0) scheduler.RunUntilIdle(0.25);
        // Somewhere in a later turn: its roll's pause, a walk, a walk back or a change of turn.
        scheduler.RunUntilIdle(0.05 * static_cast<double>(seed % 60));
        return personRanked() && !rules::IsGameOver(logic.Record());
    }
};

TEST_F(PlayOutAtOnce, EndsOnTheOrderThatPlayingOutReachesOnAThousandSeeds) {
    int decided = 0;
    for (std::uint64_t seed = 1; decided < 1000; ++seed) {
        const int players = seed % 2 == 0 ? 4 : 3;
        SCOPED_TRACE(::testing::Message() << players << " players, seed " << seed);
        if (!PlayUntilThePersonHasFinished(players, seed)) continue;
        ++decided;
        logic.PlayOutAtOnce();
        EXPECT_EQ(Pending(), 1u) << "only the pause before the game-over screen";
        scheduler.RunUntilIdle();
        const PlayedOut reference = PlayedOutByTheKernel(players, seed);
        ASSERT_EQ(screens.gameOverLists.size(), 1u);
        EXPECT_EQ(screens.gameOverLists[0], reference.order);
        EXPECT_EQ(logic.DiceCounts(), reference.dice);
        EXPECT_EQ(logic.RuleBreach(), std::nullopt);
        ASSERT_EQ(screens.badges.size(), reference.order.size());
        for (std::size_t rank = 0; rank < reference.order.size(); ++rank)
            EXPECT_EQ(screens.badges[rank], (RecordingScreens::Badge{reference.order[rank],
                                                                     static_cast<int>(rank)}));
        if (HasFailure()) return;
    }
}

// At another level the bots, the person's stand-in included, are that level's computer
// player, and Finish plays the rest as they would: the order the kernel reaches with one such
// player choosing for every seat, its source started as the game starts it.
TEST_F(PlayOutAtOnce, EndsWhereTheLevelsPlayersTakeTheMatch) {
    for (const bots::BotLevel level : {bots::BotLevel::Easy, bots::BotLevel::Hard}) {
        logic.SetBotLevel(level);
        int decided = 0;
        for (std::uint64_t seed = 1; decided < 20; ++seed) {
            const int players = seed % 2 == 0 ? 4 : 2;
            SCOPED_TRACE(::testing::Message() << LEVEL_WORDS.WordOf(level) << ", " << players
                                              << " players, seed " << seed);
            if (!PlayUntilThePersonHasFinished(players, seed)) continue;
            ++decided;
            EXPECT_EQ(logic.CurrentBotLevel(), level);
            EXPECT_EQ(logic.AsSaved().level, level);
            logic.PlayOutAtOnce();
            scheduler.RunUntilIdle();

            platform::SeededRandom random(seed);
            rules::MatchRecord match = rules::MatchRecord::Start(players);
            const rules::MatchRoutes& routes = KernelRoutes(players);
            rules::CellOccupancy cells(match, routes);
            const auto computer =
                bots::MakeComputerPlayer(level, routes, GameLogic::COMPUTER_SEED);
            rules::PlayOut(match, cells, routes, random, {},
                           [&](const rules::MatchRecord& now, int player, int value,
                               rules::PieceSet movable) {
                               return computer->ChoosePiece(now, cells, player, value, movable);
                           });
            ASSERT_EQ(screens.gameOverLists.size(), 1u);
            EXPECT_EQ(screens.gameOverLists[0],
                      std::vector<int>(match.Winners().begin(), match.Winners().end()));
            if (HasFailure()) return;
        }
    }
}

// In a local match, or while the person still plays, there is nothing to decide for them.
TEST_F(PlayOutAtOnce, DecidesNothingWhileAPersonIsLeftToPlay) {
    StartMatch(3, GameType::WithBot);
    const rules::MatchRecord before = logic.Record();
    logic.PlayOutAtOnce();
    EXPECT_EQ(logic.Record(), before);
    Restart(3, GameType::Local);
    Rank(0);
    logic.PlayOutAtOnce();
    EXPECT_EQ(logic.Record().winnerCount, 1) << "local: every player is a person";
    EXPECT_TRUE(screens.gameOverLists.empty());
}

}  // namespace
}  // namespace ludo::coretest
