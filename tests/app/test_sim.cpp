#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/sim/MatchRecorder.h"
#include "app/sim/MatchTable.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimReport.h"
#include "app/sim/SimTotals.h"
#include "app/sim/Simulation.h"
#include "core/GameLogic.h"
#include "core/Piece.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/MemoryLog.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Random.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/ShippedData.h"

namespace ludo {
namespace {

using testsupport::ShippedBoard;

// --- the command line ---

using cli::ArgumentError;

std::variant<SimOptions, ArgumentError> Parse(std::vector<std::string_view> args) {
    SimOptions options;
    const auto parsed = cli::ParseArguments(SimOptionTable(options), args);
    if (const auto* error = std::get_if<ArgumentError>(&parsed)) return *error;
    return options;
}

TEST(SimArguments, ValuesAfterTheOptionOrAfterAnEqualsSign) {
    const auto parsed = Parse({"--matches", "250", "--players=2", "--seed", "0", "--threads=3",
                               "--json", "--data", "some/dir"});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed));
    const SimOptions& options = std::get<SimOptions>(parsed);
    EXPECT_EQ(options.matches, 250u);
    EXPECT_EQ(options.players, 2);
    EXPECT_EQ(options.seed, 0u);
    EXPECT_EQ(options.threads, 3);
    EXPECT_TRUE(options.json);
    EXPECT_EQ(options.dataDir, std::filesystem::path("some/dir"));
}

TEST(SimArguments, DefaultsAndTheLargestSeed) {
    const auto parsed = Parse({"--seed", "18446744073709551615"});
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed));
    const SimOptions& options = std::get<SimOptions>(parsed);
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.players, 4);
    EXPECT_GE(options.threads, 1);
    EXPECT_FALSE(options.json);
    EXPECT_TRUE(options.dataDir.empty());
}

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
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<ArgumentError>(parsed)) << c.reason;
        EXPECT_EQ(std::get<ArgumentError>(parsed).reason, c.reason);
    }
}

// --- matches and their figures ---

void ExpectSameFigures(const SimTotals& a, const SimTotals& b) {
    ASSERT_EQ(a.Matches(), b.Matches());
    for (int player = 0; player < a.Players(); ++player)
        for (int place = 0; place < a.Players(); ++place)
            EXPECT_EQ(a.Places(player, place), b.Places(player, place)) << player << place;
    EXPECT_EQ(a.MeanTurns(), b.MeanTurns());
    EXPECT_EQ(a.TurnPercentile(50), b.TurnPercentile(50));
    EXPECT_EQ(a.TurnPercentile(99), b.TurnPercentile(99));
    EXPECT_EQ(a.Captures(), b.Captures());
    EXPECT_EQ(a.Sixes(), b.Sixes());
    EXPECT_EQ(a.Passes(), b.Passes());
}

TEST(SimRun, TheSameSeedGivesTheSameFiguresOnOneAndFourThreads) {
    const SimOutcome one = RunSimulation(ShippedBoard(4), 120, 7, 1);
    const SimOutcome four = RunSimulation(ShippedBoard(4), 120, 7, 4);
    ASSERT_FALSE(one.violation) << one.violation->what;
    ASSERT_FALSE(four.violation) << four.violation->what;
    ExpectSameFigures(one.totals, four.totals);

    const SimOutcome other = RunSimulation(ShippedBoard(4), 120, 8, 4);
    EXPECT_NE(other.totals.Captures(), one.totals.Captures());
}

TEST(SimRun, AMatchDependsOnItsIndexOnlyNotOnTheMatchesBefore) {
    MatchTable fresh(ShippedBoard(3), 5);
    const MatchResult alone = fresh.Play(9).Result();

    MatchTable used(ShippedBoard(3), 5);
    for (std::uint64_t match = 0; match < 9; ++match) used.Play(match);
    const MatchRecorder& again = used.Play(9);
    ASSERT_FALSE(again.Failed()) << again.Violation();
    EXPECT_EQ(again.Result().order, alone.order);
    EXPECT_EQ(again.Result().turns, alone.turns);
    EXPECT_EQ(again.Result().captures, alone.captures);
    EXPECT_EQ(again.Result().passes, alone.passes);
}

TEST(SimRun, EveryMatchEndsWithEveryPlaceGiven) {
    for (int players : {2, 3, 4}) {
        const std::uint64_t matches = 100;
        const SimOutcome outcome = RunSimulation(ShippedBoard(players), matches, 11, 4);
        ASSERT_FALSE(outcome.violation) << players << ": " << outcome.violation->what;
        const SimTotals& totals = outcome.totals;
        ASSERT_EQ(totals.Matches(), matches);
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
        EXPECT_GE(totals.Sixes(), 4 * (players - 1) * matches) << players;
        EXPECT_LE(totals.TurnPercentile(50), totals.TurnPercentile(99));
        EXPECT_GT(totals.Captures(), 0u);
        EXPECT_GT(totals.Passes(), 0u);
    }
}

// --- the invariants ---

class StubPiece final : public Piece {
public:
    void EnableMovableIndication() override {}
    void DisableMovableIndication() override {}
    void EnableCollider() override {}
    void DisableCollider() override {}
    void ResetPiecePropertiesOnKill() override {}
    void SetSortingLayerTo(const platform::LayerName&) override {}
};

// A two-player match state set by hand, watched by a recorder.
class RecorderTest : public ::testing::Test {
public:
    RecorderTest() {
        logic.CURRENT_PLAYER_COUNT = 2;
        for (int player = 0; player < 2; ++player) {
            PlayerPath route;
            for (int k = 0; k <= Piece::kFinish; ++k) route.movablePositionIndex.push_back(100 * player + k);
            logic.playerPath.push_back(route);
            for (int i = 0; i < 4; ++i) {
                StubPiece& piece = pieces[4 * player + i];
                piece.playerID = player;
                piece.pieceID = i;
                logic.globalPieces.push_back(&piece);
            }
        }
        recorder.Begin(logic);
    }

    void Roll(int value) {
        logic.CURRENT_DICE_COUNT = value;
        recorder.DiceUnRoll();
    }

    void FinishAll(int player) {
        for (int i = 0; i < 4; ++i) {
            pieces[4 * player + i].currentIndex = Piece::kFinish;
            pieces[4 * player + i].currentGlobalIndex = 100 * player + Piece::kFinish;
        }
    }

    std::array<StubPiece, 8> pieces;
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::SeededRandom random{1};
    platform::NullLog log;
    GameLogic logic{scheduler, tweens, random, log};
    MatchRecorder recorder;
};

TEST_F(RecorderTest, CountsTurnsSixesCapturesAndPassesAndTakesThePlaces) {
    Roll(6);
    recorder.PieceMove();
    Roll(3);  // nothing moves
    Roll(2);
    recorder.PieceMove();
    recorder.PieceMove();
    recorder.PieceCaptured();
    Roll(5);  // nothing moves, and the match ends
    FinishAll(1);
    recorder.EnableWinElementOf(1, 0);
    std::vector<int> winners{1};
    recorder.ShowGameOverScreen(winners);
    recorder.End();

    ASSERT_FALSE(recorder.Failed()) << recorder.Violation();
    EXPECT_EQ(winners, (std::vector<int>{1, 0}));
    const MatchResult& result = recorder.Result();
    EXPECT_EQ(result.turns, 4);
    EXPECT_EQ(result.sixes, 1);
    EXPECT_EQ(result.captures, 1);
    EXPECT_EQ(result.passes, 2);
    EXPECT_EQ(result.order[0], 1);
    EXPECT_EQ(result.order[1], 0);
}

TEST_F(RecorderTest, ABrokenRuleIsNamed) {
    const struct {
        const char* name;
        void (*breakIt)(RecorderTest&);
        const char* violation;
    } cases[] = {
        {"local index past the finish",
         [](RecorderTest& t) {
             t.pieces[5].currentIndex = 57;
             t.logic.TURN_INDEX = 1;
             t.Roll(2);
         },
         "piece 1 of player 1 has local index 57"},
        {"cell not on the route",
         [](RecorderTest& t) {
             t.pieces[2].currentIndex = 10;
             t.pieces[2].currentGlobalIndex = 11;
             t.Roll(2);
         },
         "piece 2 of player 0 at local index 10 stands on cell 11, not on its route's cell"},
        {"yard piece on a cell",
         [](RecorderTest& t) {
             t.pieces[0].currentGlobalIndex = 4;
             t.Roll(2);
         },
         "piece 0 of player 0 at local index -1 stands on cell 4, not on its route's cell"},
        {"die value", [](RecorderTest& t) { t.Roll(7); }, "rolled 7"},
        {"turn out of range",
         [](RecorderTest& t) {
             t.logic.TURN_INDEX = 2;
             t.Roll(1);
         },
         "the turn went to player 2"},
        {"winner rolls",
         [](RecorderTest& t) {
             t.recorder.EnableWinElementOf(0, 0);
             t.Roll(1);
         },
         "player 0 rolled after finishing"},
        {"finished twice",
         [](RecorderTest& t) {
             t.recorder.EnableWinElementOf(1, 0);
             t.recorder.EnableWinElementOf(1, 1);
         },
         "player 1 finished twice"},
        {"wrong rank",
         [](RecorderTest& t) { t.recorder.EnableWinElementOf(1, 1); },
         "player 1 got rank 1 as finisher number 1"},
        {"game over without a winner",
         [](RecorderTest& t) {
             std::vector<int> winners;
             t.recorder.ShowGameOverScreen(winners);
         },
         "the game-over screen got 0 finishers, not the 1 shown"},
        {"winner without four pieces home",
         [](RecorderTest& t) {
             t.recorder.EnableWinElementOf(1, 0);
             std::vector<int> winners{1};
             t.recorder.ShowGameOverScreen(winners);
             t.recorder.End();
         },
         "player 1 was ranked 1 without all four pieces home"},
        {"a piece of another player, seen at the end",
         [](RecorderTest& t) {
             t.pieces[6].currentIndex = 3;
             t.Roll(2);
             t.recorder.EnableWinElementOf(0, 0);
             std::vector<int> winners{0};
             t.recorder.ShowGameOverScreen(winners);
             t.recorder.End();
         },
         "piece 2 of player 1 at local index 3 stands on cell -1, not on its route's cell"},
        {"never ended",
         [](RecorderTest& t) {
             t.Roll(4);
             t.recorder.End();
         },
         "did not end: nothing was pending after 1 rolls and no game-over screen was shown"},
        {"roll cap",
         [](RecorderTest& t) {
             for (int roll = 0; roll <= MatchRecorder::MAX_ROLLS; ++roll) t.Roll(3);
         },
         "did not end within 20000 rolls"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.Begin(logic);
        for (StubPiece& piece : pieces) {
            piece.currentIndex = Piece::kYard;
            piece.currentGlobalIndex = Piece::kYard;
        }
        logic.TURN_INDEX = 0;
        c.breakIt(*this);
        EXPECT_TRUE(recorder.Failed());
        EXPECT_EQ(recorder.Violation(), c.violation);
    }
}

// --- statistics and report ---

TEST(SimTotals, NearestRankPercentilesAndMergingInAnyOrder) {
    SimTotals forward(2);
    SimTotals first(2);
    SimTotals second(2);
    for (int turns = 1; turns <= 100; ++turns) {
        MatchResult match;
        match.players = 2;
        match.order = {turns % 2, 1 - turns % 2, 0, 0};
        match.turns = turns;
        match.captures = 1;
        forward.Add(match);
        (turns % 3 == 0 ? first : second).Add(match);
    }
    second.Merge(first);
    for (const SimTotals* totals : {&forward, &second}) {
        EXPECT_EQ(totals->Matches(), 100u);
        EXPECT_DOUBLE_EQ(totals->MeanTurns(), 50.5);
        EXPECT_EQ(totals->TurnPercentile(50), 50);
        EXPECT_EQ(totals->TurnPercentile(99), 99);
        EXPECT_EQ(totals->TurnPercentile(100), 100);
        EXPECT_EQ(totals->Places(1, 0), 50u);
        EXPECT_EQ(totals->Captures(), 100u);
    }
    EXPECT_EQ(SimTotals(4).TurnPercentile(50), 0);
}

TEST(SimReport, JsonCarriesEveryFigureByName) {
    const SimOutcome outcome = RunSimulation(ShippedBoard(3), 20, 2, 1);
    const SimReport report{outcome.totals, 2, 1, 0.5};
    const nlohmann::json json = nlohmann::json::parse(report.Json());
    EXPECT_EQ(json["matches"], 20);
    EXPECT_EQ(json["players"], 3);
    EXPECT_EQ(json["seed"], 2);
    EXPECT_EQ(json["threads"], 1);
    ASSERT_EQ(json["places"].size(), 3u);
    EXPECT_EQ(json["places"][1][2], outcome.totals.Places(1, 2));
    EXPECT_EQ(json["turns"]["p99"], outcome.totals.TurnPercentile(99));
    EXPECT_DOUBLE_EQ(json["turns"]["mean"].get<double>(), outcome.totals.MeanTurns());
    EXPECT_EQ(json["captures"], outcome.totals.Captures());
    EXPECT_EQ(json["sixes"], outcome.totals.Sixes());
    EXPECT_EQ(json["passes"], outcome.totals.Passes());
    EXPECT_DOUBLE_EQ(json["seconds"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(json["matchesPerSecond"].get<double>(), 40.0);
}

}  // namespace
}  // namespace ludo
