/*
 * Checks the simulator from its command line to its report. Arguments become options, a run plays
 * matches by seed and index on one or more threads, and the results are summed into totals that
 * the report writes as text or JSON. Matches come from two engines, the rules kernel alone or the
 * whole game, and both must give the same rolls for the same seed and index. For the game, a
 * recorder turns what is shown on screen into the same turn records the kernel yields, and names
 * the first thing that breaks a rule; it has to be begun together with its PlayedMatch before a
 * roll is reported.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/sim/GameRecorder.h"
#include "app/sim/MatchTable.h"
#include "app/sim/PlayedMatch.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimReport.h"
#include "app/sim/SimTotals.h"
#include "app/sim/Simulation.h"
#include "core/Die.h"
#include "core/GameLogic.h"
#include "core/Piece.h"
#include "core/rules/BotTurn.h"
#include "core/rules/ChiSquare.h"
#include "core/rules/DiceTally.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/TurnRules.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Random.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/ShippedData.h"
#include "tests/support/StandInPieceAndDie.h"
#include "tests/support/TraditionalBoard.h"

namespace ludo {
namespace {

using testsupport::ShippedBoard;

// --- the command line ---

using cli::ArgumentError;

// The option table is built over the local options, so parsing fills them in place and the
// parser's return value matters only for its error. On an error the half-filled options are
// dropped.
std::variant<SimOptions, ArgumentError> Parse(std::vector<std::string_view> args) {
    SimOptions options;
    const auto parsed = cli::ParseArguments(SimOptionTable(options), args);
    if (const auto* error = std::get_if<ArgumentError>(&parsed)) return *error;
    return options;
}

TEST(SimArguments, ValuesAfterTheOptionOrAfterAnEqualsSign) {
    // Mixes both ways of giving a value. Seed 0 is legal, unlike 0 matches, and --json stands
    // alone without swallowing the --data that follows it.
    const auto parsed = Parse({"--matches", "250", "--players=2", "--seed", "0", "--threads=3",
                               "--json", "--data", "some/dir", "--engine", "game"});
    // Has to stop the test on failure: std::get throws when the variant holds the error instead.
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed));
    const SimOptions& options = std::get<SimOptions>(parsed);
    EXPECT_EQ(options.matches, 250u);
    EXPECT_EQ(options.players, 2);
    EXPECT_EQ(options.seed, 0u);
    EXPECT_EQ(options.threads, 3);
    EXPECT_TRUE(options.json);
    EXPECT_EQ(options.dataDir, std::filesystem::path("some/dir"));
    EXPECT_EQ(options.engine, SimEngine::Game);
}

TEST(SimArguments, DefaultsAndTheLargestSeed) {
    // 2^64 - 1, the largest value a 64-bit seed can hold; one more is refused in the test of bad
    // arguments.
    const auto parsed = Parse({"--seed", "18446744073709551615"});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed));
    const SimOptions& options = std::get<SimOptions>(parsed);
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.players, 4);
    EXPECT_GE(options.threads, 1);
    EXPECT_FALSE(options.json);
    EXPECT_TRUE(options.dataDir.empty());
    EXPECT_EQ(options.engine, SimEngine::Kernel);
}

// Values are read whole or not at all: "12x" is not taken as 12, and "hard," counts as two levels,
// the second empty. The texts are compared in full, so changing a limit, an option's choices or a
// wording means changing its row here.
TEST(SimArguments, BadArgumentsGiveOneLineReasons) {
    const struct {
        std::vector<std::string_view> args;
        std::string reason;
    } cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"-m"}, "unknown option '-m'"},
        {{"100"}, "unexpected argument '100'"},
        {{"--matches"}, "--matches needs a value"},
        {{"--matches", "ten"}, "--matches: 'ten' is not a whole number"},
        {{"--matches", "-5"}, "--matches: '-5' is not a whole number"},
        {{"--matches", "12x"}, "--matches: '12x' is not a whole number"},
        {{"--matches="}, "--matches: '' is not a whole number"},
        {{"--matches", "0"}, "--matches must be between 1 and 1000000000000"},
        {{"--players", "1"}, "--players must be between 2 and 4"},
        {{"--players", "5"}, "--players must be between 2 and 4"},
        {{"--threads", "0"}, "--threads must be between 1 and 1024"},
        {{"--seed", "18446744073709551616"}, "--seed must be between 0 and 18446744073709551615"},
        {{"--json=yes"}, "--json takes no value"},
        {{"--data", ""}, "--data needs a folder"},
        {{"--engine", "fast"}, "--engine must be kernel or game, not 'fast'"},
        {{"--bots", "medium"}, "--bots must be easy, normal, hard or expert, not 'medium'"},
        {{"--bots", "hard,,easy"}, "--bots must be easy, normal, hard or expert, not ''"},
        {{"--bots", "hard,"}, "--bots must be easy, normal, hard or expert, not ''"},
        {{"--bots="}, "--bots must be easy, normal, hard or expert, not ''"},
        {{"--think", "0"}, "--think must be between 1 and 10000"},
        {{"--tournament=1"}, "--tournament takes no value"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<ArgumentError>(parsed)) << c.reason;
        EXPECT_EQ(std::get<ArgumentError>(parsed).reason, c.reason);
    }
}

TEST(SimArguments, EachPlayersLevelTheExpertsThinkingAndTheTournament) {
    const auto parsed = Parse({"--bots", "expert,normal,easy", "--players", "3", "--think=20"});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed));
    const SimOptions& options = std::get<SimOptions>(parsed);
    using bots::BotLevel;
    EXPECT_EQ(options.bots,
              (std::vector<BotLevel>{BotLevel::Expert, BotLevel::Normal, BotLevel::Easy}));
    EXPECT_EQ(options.thinkMilliseconds, 20);
    // Three levels for three players, so nothing conflicts.
    EXPECT_EQ(SimOptionsConflict(options), std::nullopt);

    const auto defaults = Parse({});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(defaults));
    EXPECT_TRUE(std::get<SimOptions>(defaults).bots.empty());
    EXPECT_FALSE(std::get<SimOptions>(defaults).tournament);
    EXPECT_EQ(std::get<SimOptions>(defaults).thinkMilliseconds, 5);
    const auto tournament = Parse({"--tournament", "--matches", "100"});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(tournament));
    EXPECT_TRUE(std::get<SimOptions>(tournament).tournament);
}

// Conflicts are looked for only after parsing, since they depend on several options at once: each
// row parses without an error. The game engine accepts levels as long as all are normal, the one
// rule it plays.
TEST(SimArguments, OptionsThatDoNotGoTogether) {
    const struct {
        std::vector<std::string_view> args;
        std::optional<std::string> conflict;
    } cases[] = {
        {{"--bots", "hard,normal"}, "--bots names 2 players, --players 4: give one level a player"},
        {{"--bots", "hard,normal", "--players", "2"}, std::nullopt},
        {{"--bots", "normal,normal", "--players", "2", "--engine", "game"}, std::nullopt},
        {{"--bots", "easy,normal", "--players", "2", "--engine", "game"},
         "the game engine plays the game's rule only: levels need --engine kernel"},
        {{"--tournament", "--engine", "game"},
         "the game engine plays the game's rule only: levels need --engine kernel"},
        {{"--tournament", "--bots", "normal,normal,normal,normal"},
         "--tournament chooses the players itself: leave out --bots"},
        {{"--tournament", "--players", "2"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed));
        EXPECT_EQ(SimOptionsConflict(std::get<SimOptions>(parsed)), c.conflict)
            << ::testing::PrintToString(c.args);
    }
}

// --- matches and their figures ---

void ExpectSameFigures(const SimTotals& a, const SimTotals& b) {
    // The loops below use a's player count for both sides, so both totals must come from matches
    // with the same number of players.
    ASSERT_EQ(a.Matches(), b.Matches());
    for (int player = 0; player < a.Players(); ++player)
        for (int place = 0; place < a.Players(); ++place)
            EXPECT_EQ(a.Places(player, place), b.Places(player, place)) << player << place;
    // Compared exactly, without a tolerance: the mean must not depend on the order in which
    // threads delivered their matches.
    EXPECT_EQ(a.MeanTurns(), b.MeanTurns());
    EXPECT_EQ(a.TurnPercentile(50), b.TurnPercentile(50));
    EXPECT_EQ(a.TurnPercentile(99), b.TurnPercentile(99));
    EXPECT_EQ(a.Captures(), b.Captures());
    EXPECT_EQ(a.Sixes(), b.Sixes());
    EXPECT_EQ(a.Passes(), b.Passes());
}

TEST(SimRun, TheSameSeedGivesTheSameFiguresOnOneAndFourThreads) {
    for (const SimEngine engine : {SimEngine::Kernel, SimEngine::Game}) {
        SCOPED_TRACE(engine == SimEngine::Kernel ? "kernel" : "game");
        // After the board come the number of matches, the seed and the threads: 120 matches of
        // seed 7 on one thread, then the same on four.
        const SimOutcome one = RunSimulation(ShippedBoard(4), 120, 7, 1, engine);
        const SimOutcome four = RunSimulation(ShippedBoard(4), 120, 7, 4, engine);
        ASSERT_FALSE(one.violation) << one.violation->what;
        ASSERT_FALSE(four.violation) << four.violation->what;
        ExpectSameFigures(one.totals, four.totals);

        // Guards against a run that ignores its seed. Two seeds can have equal capture counts by
        // chance, so a change to the rules or the dice could make this pair collide without the
        // seed being ignored.
        const SimOutcome other = RunSimulation(ShippedBoard(4), 120, 8, 4, engine);
        EXPECT_NE(other.totals.Captures(), one.totals.Captures());
    }
}

TEST(SimRun, AMatchDependsOnItsIndexOnlyNotOnTheMatchesBefore) {
    for (const SimEngine engine : {SimEngine::Kernel, SimEngine::Game}) {
        SCOPED_TRACE(engine == SimEngine::Kernel ? "kernel" : "game");
        // The table is a temporary that dies at the end of this statement, so the result is copied
        // out and not held by reference.
        const MatchResult alone = MakeMatchTable(engine, ShippedBoard(3), 5)->Play(9).Result();

        const auto used = MakeMatchTable(engine, ShippedBoard(3), 5);
        // Matches 0 to 8 leave the table used; match 9 must then come out as it did on a fresh
        // table. Threads can share out the matches of a run only because of this.
        for (std::uint64_t match = 0; match < 9; ++match) used->Play(match);
        const PlayedMatch& again = used->Play(9);
        ASSERT_FALSE(again.Failed()) << again.Violation();
        EXPECT_EQ(again.Result().order, alone.order);
        EXPECT_EQ(again.Result().turns, alone.turns);
        EXPECT_EQ(again.Result().captures, alone.captures);
        EXPECT_EQ(again.Result().passes, alone.passes);
    }
}

TEST(SimRun, EveryMatchEndsWithEveryPlaceGiven) {
    for (int players : {2, 3, 4}) {
        const std::uint64_t matches = 1000;
        const SimOutcome outcome =
            RunSimulation(ShippedBoard(players), matches, 11, 4, SimEngine::Kernel);
        ASSERT_FALSE(outcome.violation) << players << ": " << outcome.violation->what;
        const SimTotals& totals = outcome.totals;
        ASSERT_EQ(totals.Matches(), matches);
        // k is a player in one sum and a place in the other. Each player takes one place a match
        // and each place goes to one player, so every row and every column of the table adds up to
        // 1000.
        for (int k = 0; k < players; ++k) {
            std::uint64_t playerTotal = 0;
            std::uint64_t placeTotal = 0;
            for (int j = 0; j < players; ++j) {
                playerTotal += totals.Places(k, j);
                placeTotal += totals.Places(j, k);
            }
            EXPECT_EQ(playerTotal, matches) << players << " players, player " << k;
            EXPECT_EQ(placeTotal, matches) << players << " players, place " << k;
        }
        // Every finisher rolls a six for each of its four pieces to leave the yard, and walks
        // them 4 x 56 cells at six at most a roll.
        EXPECT_GE(totals.TurnPercentile(0), (4 + 38) * (players - 1)) << players;
        // The last player is ranked without finishing, hence players - 1. With four players that
        // is 4 x 3 x 1000 = 12000 sixes at least. For the turns above, 224 cells at six a roll
        // need 38 rolls, and the 4 to leave the yard make 42 for each finisher.
        EXPECT_GE(totals.Sixes(), 4 * (players - 1) * matches) << players;
        EXPECT_LE(totals.TurnPercentile(50), totals.TurnPercentile(99));
        EXPECT_GT(totals.Captures(), 0u);
        EXPECT_GT(totals.Passes(), 0u);
    }
}

// The dice add up: every roll is one face shown, each forced six a six shown.
TEST(SimRun, TheDiceOfEveryRollAreCounted) {
    const SimOutcome outcome = RunSimulation(ShippedBoard(4), 300, 3, 2, SimEngine::Kernel);
    ASSERT_FALSE(outcome.violation) << outcome.violation->what;
    const rules::DiceTally& dice = outcome.totals.Dice();
    // The mean is the sum of turns divided by 300, so multiplying gives the sum back, perhaps a
    // hair too low. Adding 0.5 before the cast rounds to the nearest whole number, where a bare
    // cast would lose one.
    EXPECT_EQ(dice.Rolls(), static_cast<std::uint64_t>(outcome.totals.MeanTurns() * 300 + 0.5));
    EXPECT_EQ(dice.Sixes(), outcome.totals.Sixes());
    // At least one forced six for each player in each match, 4 x 300 = 1200.
    EXPECT_GE(dice.forcedSixes, 4u * 300) << "every player starts with a full yard";
    EXPECT_GT(dice.redrawnSixes, 0u);
    EXPECT_EQ(dice.wantedFaces, 0u);
    std::uint64_t free = 0;
    for (const std::uint64_t count : dice.freeFaces) free += count;
    // Redrawn sixes take no part in this sum, though there are some: a roll that was not forced
    // adds one free face, however it came about.
    EXPECT_EQ(free, dice.Rolls() - dice.forcedSixes) << "every roll not forced draws freely";
}

// --- the two engines ---

}  // namespace
}  // namespace ludo

namespace ludo::rules {

// GoogleTest finds PrintTo by the namespace of the type it prints, so this one must stand in
// ludo::rules; the test's own namespaces are closed and opened again around it.
void PrintTo(const TurnRecord& turn, std::ostream* out) {
    *out << "player " << turn.player << " rolled " << turn.value << ", piece " << turn.piece
         << ", " << turn.captures << " captured, winner " << turn.winner;
}

}  // namespace ludo::rules

namespace ludo {
namespace {

// The kernel alone and the game with its sequences and instant tweens play the same seeds to
// the same matches, roll by roll. Each row is a block of consecutive matches of one run.
struct EngineBlock {
    int players;
    std::uint64_t firstMatch;
};

// Gives the parameter in a failure message as words instead of raw bytes.
void PrintTo(const EngineBlock& block, std::ostream* out) {
    *out << block.players << " players from match " << block.firstMatch;
}

class EnginesTest : public ::testing::TestWithParam<EngineBlock> {};

constexpr std::uint64_t ENGINE_RUN_SEED = 2024;
// Both the length of a block and the step between blocks, so the blocks of a player count meet
// without gap or overlap.
constexpr std::uint64_t ENGINE_BLOCK = 500;

TEST_P(EnginesTest, PlayEveryMatchAlikeRollByRoll) {
    const auto [players, firstMatch] = GetParam();
    // Each block starts on fresh tables at its own first match, which works because a match
    // depends on its index and not on those before it.
    const auto kernel = MakeMatchTable(SimEngine::Kernel, ShippedBoard(players), ENGINE_RUN_SEED);
    const auto game = MakeMatchTable(SimEngine::Game, ShippedBoard(players), ENGINE_RUN_SEED);
    // Set before the first match is played, since the lists of turns compared below are kept on
    // request.
    kernel->KeepTurns(true);
    game->KeepTurns(true);
    for (std::uint64_t match = firstMatch; match < firstMatch + ENGINE_BLOCK; ++match) {
        SCOPED_TRACE(::testing::Message() << players << " players, match " << match);
        const PlayedMatch& byKernel = kernel->Play(match);
        const PlayedMatch& byGame = game->Play(match);
        ASSERT_FALSE(byKernel.Failed()) << byKernel.Violation();
        ASSERT_FALSE(byGame.Failed()) << byGame.Violation();
        const std::vector<rules::TurnRecord>& a = byKernel.Turns();
        const std::vector<rules::TurnRecord>& b = byGame.Turns();
        // With both ends given, mismatch stops at the end of the shorter list. Only when both
        // iterators are at their ends are the lists equal: if the kernel has 200 rolls and the
        // game the same 200 and one more, the first is at its end and the second is not.
        const auto differs = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        ASSERT_TRUE(differs.first == a.end() && differs.second == b.end())
            << "roll " << (differs.first - a.begin()) << " of " << a.size() << " and "
            << b.size() << " differs: kernel "
            << (differs.first == a.end() ? "(ended)" : ::testing::PrintToString(*differs.first))
            << ", game "
            << (differs.second == b.end() ? "(ended)" : ::testing::PrintToString(*differs.second));
        // The turns name only those who finish; the order also covers the player left over.
        EXPECT_EQ(byKernel.Result().order, byGame.Result().order);
    }
}

// The game counts its dice as the kernel does, so their figures agree.
TEST(EnginesDice, BothEnginesCountTheSameDice) {
    for (int players : {2, 3, 4}) {
        SCOPED_TRACE(players);
        const BoardData& board = ShippedBoard(players);
        const SimOutcome kernel = RunSimulation(board, 200, 5, 2, SimEngine::Kernel);
        const SimOutcome game = RunSimulation(board, 200, 5, 2, SimEngine::Game);
        ASSERT_FALSE(kernel.violation) << kernel.violation->what;
        ASSERT_FALSE(game.violation) << game.violation->what;
        // Compares the whole tally at once, so a new figure in it that takes part in its equality
        // is checked here as well.
        EXPECT_EQ(game.totals.Dice(), kernel.totals.Dice());
        // Two empty tallies would be equal too.
        EXPECT_GT(kernel.totals.Dice().Rolls(), 0u);
    }
}

// Six blocks, starting at 0, 500 and so on to 2500, for each of the three player counts: 18 tests,
// which a runner can spread over processes.
std::vector<EngineBlock> EngineBlocks() {
    std::vector<EngineBlock> blocks;
    for (int players : {2, 3, 4})
        for (std::uint64_t first = 0; first < 3000; first += ENGINE_BLOCK)
            blocks.push_back({players, first});
    return blocks;
}

INSTANTIATE_TEST_SUITE_P(ThreeThousandSeedsPerPlayerCount, EnginesTest,
                         ::testing::ValuesIn(EngineBlocks()), [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants each one unique; player count and first match
                             // together are, as in "2Players_From500".
                             return std::to_string(info.param.players) + "Players_From" +
                                    std::to_string(info.param.firstMatch);
                         });

// --- watching the game ---

// A three-player match of the game on stand-in pieces and dice, its state then set by hand,
// watched by a recorder.
class GameRecorderTest : public ::testing::Test {
public:
    // The members are public because the failure cases reach them through a GameRecorderTest&,
    // which a derived test class may not do with protected ones.
    static constexpr int PLAYERS = 3;

    // Fills the flat arrays so that piece i of player p is pieces[4 * p + i]; piece 2 of player 1
    // is pieces[6]. The board has routes for four seats, and only the first three are handed to
    // the match.
    GameRecorderTest() {
        MovablePositionsOnBoard cells;
        std::array<PlayerPath, 4> routes;
        testsupport::BuildTraditionalBoard(cells, routes, 1.0f);
        std::vector<std::array<Piece*, 4>> own(PLAYERS);
        std::vector<Die*> gameDice;
        for (int player = 0; player < PLAYERS; ++player) {
            for (int i = 0; i < 4; ++i) {
                testsupport::StandInPiece& piece = pieces[4 * player + i];
                piece.playerID = player;
                piece.pieceID = i;
                piece.transformToMove = scene.Create("Piece");
                own[player][i] = &piece;
            }
            dice[player].diceID = player;
            gameDice.push_back(&dice[player]);
        }
        logic.SetupGameData(own, PlayerColor::Red, GameType::WithBot, PlayerCount::Three, cells,
                            {routes.begin(), routes.begin() + PLAYERS}, gameDice,
                            GameTheme::Bright);
        recorder.Begin(logic, played);
        // The flag is true here because the first test reads the list of turns; the failure cases
        // begin again with false and read only the violation.
        played.Begin(PLAYERS, true);
    }

    // DiceUnRoll carries no value, so the count must be in the logic before the recorder is told.
    // No piece moves by itself; a test places it afterwards.
    void Roll(int value) {
        logic.CURRENT_DICE_COUNT = value;
        recorder.DiceUnRoll();
    }
    // The match as the rules keep it, edited by hand and shown at once.
    template <typename Change>
    void SetMatch(Change change) {
        // Works on a copy and places it back whole, so the pieces and the logic's other state
        // follow the record instead of being set one by one.
        rules::MatchRecord match = logic.Record();
        change(match);
        logic.PlaceMatch(match);
    }
    void PutAt(int player, int piece, int local) {
        SetMatch([&](rules::MatchRecord& match) { match.pieces[player][piece] = local; });
    }
    void SetTurn(int player) {
        SetMatch([&](rules::MatchRecord& match) { match.turn = player; });
    }
    // The pieces go one at a time and piece 3 goes last; a turn that ends this way is recorded
    // with piece 3.
    void FinishAll(int player) {
        for (int i = 0; i < 4; ++i) PutAt(player, i, rules::FINISH);
    }
    void Rank(int player) {
        FinishAll(player);
        // The winner is recorded before the screen is told, because the rank passed on is the new
        // count less one: the first finisher gets rank 0, the second rank 1.
        SetMatch([&](rules::MatchRecord& match) { rules::RecordWinner(match, player); });
        recorder.EnableWinElementOf(player, logic.Record().winnerCount - 1);
    }

    platform::Scene scene;
    std::array<testsupport::StandInPiece, 4 * PLAYERS> pieces;
    std::array<testsupport::StandInDie, PLAYERS> dice;
    // No test here steps the scheduler or the tweens; they are needed only to construct the logic.
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::SeededRandom random{1};
    platform::NullLog log;
    // Holds on to services declared above it. Members are built in the order of declaration, so
    // those four have to stay ahead of it.
    GameLogic logic{scheduler, tweens, random, log};
    PlayedMatch played;
    GameRecorder recorder;
};

TEST_F(GameRecorderTest, TurnsAreWhatTheGameShowsAndThePlacesComeFromTheScreen) {
    Roll(6);
    PutAt(0, 2, 0);
    Roll(3);  // nothing moves
    // The turn is set before the roll, as the roll is booked to the player whose turn it is at
    // that moment.
    SetTurn(1);
    Roll(2);
    PutAt(1, 0, 1);
    // Reported between two rolls, so the capture belongs to the earlier one, player 1's roll of 2.
    recorder.PieceCaptured();
    SetTurn(2);
    Roll(5);
    Rank(2);
    SetTurn(0);
    Roll(4);
    Rank(0);
    // A copy of the list with the two ranked players, 2 and 0. The game-over call appends the
    // player left over to it, so it needs a variable to write to.
    std::vector<int> winners = logic.winnerIndexList;
    recorder.ShowGameOverScreen(winners);
    recorder.End();

    ASSERT_FALSE(played.Failed()) << played.Violation();
    EXPECT_EQ(winners, (std::vector<int>{2, 0, 1}));
    using Turn = rules::TurnRecord;
    // The fields are player, value, piece, captures and winner. The roll of 3 moved nothing and so
    // has no piece, which makes it the one pass counted below.
    EXPECT_EQ(played.Turns(), (std::vector<Turn>{{0, 6, 2, 0, rules::NO_PLAYER},
                                                 {0, 3, rules::NO_PIECE, 0, rules::NO_PLAYER},
                                                 {1, 2, 0, 1, rules::NO_PLAYER},
                                                 {2, 5, 3, 0, 2},
                                                 {0, 4, 3, 0, 0}}));
    const MatchResult& result = played.Result();
    EXPECT_EQ(result.turns, 5);
    EXPECT_EQ(result.sixes, 1);
    EXPECT_EQ(result.captures, 1);
    EXPECT_EQ(result.passes, 1);
    // The array is always four wide; with three players its last entry is unused and stays 0.
    EXPECT_EQ(result.order, (std::array<int, 4>{2, 0, 1, 0}));
}

TEST_F(GameRecorderTest, WhatGoesWrongIsNamed) {
    // Some breaks show only at the next roll or at End, which is why most cases go on to one of
    // them after the bad state is set. A lambda without captures converts to the plain function
    // pointer, so each works on the fixture it is handed.
    const struct {
        const char* name;
        void (*breakIt)(GameRecorderTest&);
        const char* violation;
    } cases[] = {
        {"a rule of the match, as the core checks it",
         [](GameRecorderTest& t) {
             t.FinishAll(1);
             t.Roll(2);
         },
         "player 1 has every piece on the finish but is not ranked"},
        {"a piece off its route's cell",
         [](GameRecorderTest& t) {
             t.PutAt(0, 2, 10);
             t.pieces[2].currentGlobalIndex = 11;
             t.Roll(2);
         },
         "piece 2 of player 0 at local index 10 stands on cell 11, not on its route's cell 10"},
        {"die value",
         [](GameRecorderTest& t) {
             t.Roll(7);
             t.recorder.End();
         },
         "rolled 7"},
        {"wrong rank", [](GameRecorderTest& t) { t.recorder.EnableWinElementOf(1, 1); },
         "player 1 got rank 1 as finisher number 1"},
        {"game over too soon",
         [](GameRecorderTest& t) {
             t.Rank(1);
             std::vector<int> winners{1};
             t.recorder.ShowGameOverScreen(winners);
         },
         "the game-over screen got 1 finishers, not the 2 shown"},
        {"a roll after the game-over screen",
         [](GameRecorderTest& t) {
             t.Rank(1);
             t.Rank(2);
             std::vector<int> winners{1, 2};
             t.recorder.ShowGameOverScreen(winners);
             t.Roll(3);
         },
         "a die was rolled after the game-over screen"},
        {"never ended",
         [](GameRecorderTest& t) {
             t.Roll(4);
             t.recorder.End();
         },
         "did not end: nothing was pending after 1 rolls and no game-over screen was shown"},
        {"roll cap",
         [](GameRecorderTest& t) {
             for (int roll = 0; roll <= PlayedMatch::MAX_ROLLS + 1; ++roll) t.Roll(3);
         },
         "did not end within 20000 rolls"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture. Beginning again forgets the violation of the case before,
        // and placing a starting record takes back its moved pieces and ranks.
        played.Begin(PLAYERS, false);
        recorder.Begin(logic, played);
        logic.PlaceMatch(rules::MatchRecord::Start(PLAYERS));
        c.breakIt(*this);
        EXPECT_TRUE(played.Failed());
        EXPECT_EQ(played.Violation(), c.violation);
    }
}

// --- statistics and report ---

TEST(SimTotals, NearestRankPercentilesAndMergingInAnyOrder) {
    // One total takes all the matches in order; the other two take the 33 whose turns divide by
    // three and the remaining 67, and are then merged.
    SimTotals forward(2);
    SimTotals first(2);
    SimTotals second(2);
    for (int turns = 1; turns <= 100; ++turns) {
        MatchResult match;
        match.players = 2;
        // The order lists players by place: odd turns give {1, 0}, even turns {0, 1}. Of 1 to 100,
        // 50 are odd, so player 1 is first 50 times.
        match.order = {turns % 2, 1 - turns % 2, 0, 0};
        match.turns = turns;
        match.captures = 1;
        forward.Add(match);
        (turns % 3 == 0 ? first : second).Add(match);
    }
    second.Merge(first);
    for (const SimTotals* totals : {&forward, &second}) {
        EXPECT_EQ(totals->Matches(), 100u);
        // 1 + 2 + ... + 100 is 5050, over 100 matches.
        EXPECT_DOUBLE_EQ(totals->MeanTurns(), 50.5);
        // The nearest rank picks a value that occurred: the 50th of 100 sorted lengths is 50,
        // where interpolating would give 50.5.
        EXPECT_EQ(totals->TurnPercentile(50), 50);
        EXPECT_EQ(totals->TurnPercentile(99), 99);
        EXPECT_EQ(totals->TurnPercentile(100), 100);
        EXPECT_EQ(totals->Places(1, 0), 50u);
        EXPECT_EQ(totals->Captures(), 100u);
    }
    // With no matches there is no rank to pick, and the answer is 0.
    EXPECT_EQ(SimTotals(4).TurnPercentile(50), 0);
}

TEST(SimReport, JsonCarriesEveryFigureByName) {
    const SimOutcome outcome = RunSimulation(ShippedBoard(3), 20, 2, 1, SimEngine::Kernel);
    // Seed and threads are told to the report separately from the totals, so they must repeat the
    // 2 and 1 of the run above. The half second is made up, which keeps the rate exact: 20 / 0.5 =
    // 40 matches a second.
    const SimReport report{outcome.totals, 2, 1, 0.5};
    const nlohmann::json json = nlohmann::json::parse(report.Json());
    EXPECT_EQ(json["matches"], 20);
    EXPECT_EQ(json["players"], 3);
    EXPECT_EQ(json["seed"], 2);
    EXPECT_EQ(json["threads"], 1);
    ASSERT_EQ(json["places"].size(), 3u);
    // The outer index is the player and the inner one the place; mixing them up would give the
    // figure for player 2 in place 1.
    EXPECT_EQ(json["places"][1][2], outcome.totals.Places(1, 2));
    EXPECT_EQ(json["turns"]["p99"], outcome.totals.TurnPercentile(99));
    EXPECT_DOUBLE_EQ(json["turns"]["mean"].get<double>(), outcome.totals.MeanTurns());
    EXPECT_EQ(json["captures"], outcome.totals.Captures());
    EXPECT_EQ(json["sixes"], outcome.totals.Sixes());
    EXPECT_EQ(json["passes"], outcome.totals.Passes());
    EXPECT_DOUBLE_EQ(json["seconds"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(json["matchesPerSecond"].get<double>(), 40.0);
}

TEST(SimReport, TheDiceAndTheirChiSquareAreInBothForms) {
    const SimOutcome outcome = RunSimulation(ShippedBoard(2), 50, 4, 1, SimEngine::Kernel);
    const SimReport report{outcome.totals, 4, 1, 0.5};
    const rules::DiceTally& dice = outcome.totals.Dice();
    // Taken over the free draws alone, as forced sixes would make even a fair die look loaded.
    const rules::ChiSquare fair = rules::FairDieChiSquare(dice.freeFaces);
    const nlohmann::json json = nlohmann::json::parse(report.Json());
    EXPECT_EQ(json["faces"], nlohmann::json(dice.faces));
    EXPECT_EQ(json["freeFaces"], nlohmann::json(dice.freeFaces));
    EXPECT_EQ(json["forcedSixes"], dice.forcedSixes);
    EXPECT_EQ(json["redrawnSixes"], dice.redrawnSixes);
    EXPECT_DOUBLE_EQ(json["chiSquare"]["statistic"].get<double>(), fair.statistic);
    // Six faces with a fixed sum leave five that can vary.
    EXPECT_EQ(json["chiSquare"]["degreesOfFreedom"], 5);
    EXPECT_DOUBLE_EQ(json["chiSquare"]["pValue"].get<double>(), fair.pValue);

    const std::string text = report.Text();
    std::string shown = "  shown               ";
    for (const std::uint64_t count : dice.faces) {
        const std::string figure = std::to_string(count);
        // Right-aligns each figure in 12 columns, so 345 gets nine spaces. The subtraction is
        // unsigned and would wrap for a figure of more than 12 digits, far beyond what 50 matches
        // can count.
        shown += std::string(12 - figure.size(), ' ') + figure;
    }
    // The line break in the search makes the row end after its sixth figure.
    EXPECT_NE(text.find(shown + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("forced sixes          " + std::to_string(dice.forcedSixes) + " ("),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("chi-square            free draws: statistic "), std::string::npos) << text;
}

}  // namespace
}  // namespace ludo
