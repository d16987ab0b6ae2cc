/*
 * Plays matches between computer players of mixed levels and checks what is counted and printed
 * about them. A lineup names a level for each entry; a match table plays it one match at a time,
 * RunSimulation adds matches up into totals, and RunTournament gathers such totals for many
 * lineups. The two report classes turn the results into text and JSON, which the tests compare
 * with the counts they came from. Winners differ from lineup to lineup, so the tournament checks
 * rest on sums, sizes and row order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/sim/Lineup.h"
#include "app/sim/MatchTable.h"
#include "app/sim/Share.h"
#include "app/sim/SimReport.h"
#include "app/sim/Simulation.h"
#include "app/sim/Tournament.h"
#include "app/sim/TournamentReport.h"
#include "tests/support/ShippedData.h"

namespace ludo {
namespace {

using bots::BotLevel;
using testsupport::ShippedBoard;

// A small search: how well the Expert plays does not change what a table counts.
constexpr bots::SearchBudget SMALL_BUDGET{800};

// Rotated, match i seats entry e as player (e + i) mod players: the lineup turned by i, its
// places counted back to the entries.
TEST(SimLineups, RotatedEntriesPlayAsTheLineupTurnedByTheMatch) {
    const Lineup rotated{{BotLevel::Easy, BotLevel::Hard}, true, SMALL_BUDGET};
    const Lineup asGiven{{BotLevel::Easy, BotLevel::Hard}, false, SMALL_BUDGET};
    const Lineup turned{{BotLevel::Hard, BotLevel::Easy}, false, SMALL_BUDGET};
    const auto byRotation = MakeMatchTable(SimEngine::Kernel, ShippedBoard(2), 4, rotated);
    const auto plain = MakeMatchTable(SimEngine::Kernel, ShippedBoard(2), 4, asGiven);
    const auto swapped = MakeMatchTable(SimEngine::Kernel, ShippedBoard(2), 4, turned);
    // Turns are compared below, so every table is told to keep them before its first match.
    for (auto* table : {byRotation.get(), plain.get(), swapped.get()}) table->KeepTurns(true);
    for (std::uint64_t match = 0; match < 6; ++match) {
        SCOPED_TRACE(match);
        const PlayedMatch rotatedMatch = byRotation->Play(match);
        // In match 1 entry 0 (Easy) sits as player (0 + 1) mod 2 = 1 and Hard as player 0, which
        // is the order of the turned lineup; even matches leave the seats as given. Seed and match
        // number are the same on both sides, so differing turns point to the seating.
        const PlayedMatch& same = (match % 2 == 0 ? plain : swapped)->Play(match);
        ASSERT_FALSE(rotatedMatch.Failed()) << rotatedMatch.Violation();
        EXPECT_EQ(rotatedMatch.Turns(), same.Turns());
        const int winner = same.Result().order[0];
        // The rotated table reports entries, the plain ones players. When player 0 wins an odd
        // match, the winner is entry 1 - 0 = 1.
        EXPECT_EQ(rotatedMatch.Result().order[0], match % 2 == 0 ? winner : 1 - winner);
    }
}

// One entry of each kind of thinking: the counts must stay with their own entry, and the report
// must show them in entry order.
TEST(SimLineups, ThinkingIsCountedForEachEntry) {
    const Lineup lineup{{BotLevel::Expert, BotLevel::Normal, BotLevel::Hard}, false, SMALL_BUDGET};
    const SimOutcome outcome = RunSimulation(ShippedBoard(3), 6, 2, 2, SimEngine::Kernel, lineup);
    ASSERT_FALSE(outcome.violation) << outcome.violation->what;
    const SimTotals& totals = outcome.totals;
    EXPECT_GT(totals.Thinking(0).decisions, 0u);
    // This bounds the average, not each decision: 10 decisions need 7000 rolls between them, a
    // little under the 800 of the budget.
    EXPECT_GE(totals.Thinking(0).simulatedRolls, totals.Thinking(0).decisions * 700);
    EXPECT_GT(totals.Thinking(1).decisions, 0u);
    EXPECT_EQ(totals.Thinking(1).simulatedRolls, 0u) << "the game's rule plays nothing out";
    EXPECT_GT(totals.Thinking(2).simulatedRolls, 0u);

    const SimReport report{totals, 2, 2, 1.0, lineup};
    const nlohmann::json json = nlohmann::json::parse(report.Json());
    EXPECT_EQ(json["levels"], (nlohmann::json{"expert", "normal", "hard"}));
    EXPECT_EQ(json["thinking"][2]["decisions"], totals.Thinking(2).decisions);
    EXPECT_EQ(json["thinking"][0]["simulatedRolls"], totals.Thinking(0).simulatedRolls);
    const std::string text = report.Text();
    // The spacing is part of the check, since the columns have to line up.
    EXPECT_NE(text.find("computer players           level   decisions  rolls/decision\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  player 1 (seat 2)       normal"), std::string::npos) << text;
    // The same totals, thinking counts included, but no lineup: the lineup handed to the report
    // decides whether the section is printed.
    EXPECT_EQ((SimReport{totals, 2, 2, 1.0}).Text().find("computer players"), std::string::npos)
        << "a run of the game's rule alone keeps its table as it was";
}

// The refusal comes when the table is made, before a match is played. One level other than Normal
// is enough for it, while a lineup of Normal alone is accepted even with a search budget set.
TEST(SimLineups, TheGameEnginePlaysTheGameRuleOnly) {
    EXPECT_THROW(MakeMatchTable(SimEngine::Game, ShippedBoard(2), 1,
                                Lineup{{BotLevel::Normal, BotLevel::Hard}, false, SMALL_BUDGET}),
                 std::invalid_argument);
    EXPECT_NO_THROW(MakeMatchTable(SimEngine::Game, ShippedBoard(2), 1,
                                   Lineup{{BotLevel::Normal, BotLevel::Normal}, false,
                                          SMALL_BUDGET}));
}

TEST(SimShares, WilsonsIntervalAroundTheShare) {
    const Share half{50, 100};
    EXPECT_DOUBLE_EQ(half.Value(), 0.5);
    EXPECT_NEAR(half.Low(), 0.4038, 1e-4);
    EXPECT_NEAR(half.High(), 0.5962, 1e-4);
    const Share none{0, 40};
    EXPECT_DOUBLE_EQ(none.Low(), 0.0);
    EXPECT_NEAR(none.High(), 0.0876, 1e-4);
    const Share all{40, 40};
    EXPECT_NEAR(all.Low(), 0.9124, 1e-4);
    EXPECT_NEAR(all.High(), 1.0, 1e-12);
}

// A tournament of a few matches a pairing, the Expert thinking briefly: every pairing played,
// and both forms of its table.
TEST(SimTournament, PlaysEveryPairingAndPrintsItsTables) {
    TournamentPlan plan;
    plan.matches = 4;
    plan.seed = 3;
    plan.threads = 2;
    // Each thinking time listed here gives the Expert a row of its own, so one time makes four
    // rows with Easy, Normal and Hard.
    plan.expertMilliseconds = {1};
    plan.thinkMilliseconds = 1;
    plan.rollsPerMillisecond = 300;
    const Tournament tournament = RunTournament(ShippedBoard(2), ShippedBoard(4), plan);

    ASSERT_EQ(tournament.againstNormal.size(), 4u);
    for (const LevelRow& row : tournament.againstNormal) {
        EXPECT_EQ(row.fourPlayers.totals.Matches(), 4u);
        EXPECT_EQ(row.twoPlayers.totals.Matches(), 4u);
        // Entry 0 is the level under test and the entries after it are its Normal opponents.
        EXPECT_EQ(row.fourPlayers.lineup.LevelOf(0), row.level);
        EXPECT_EQ(row.fourPlayers.lineup.LevelOf(3), BotLevel::Normal);
        // Four matches rotated among four players put entry 0 in each seat once.
        EXPECT_TRUE(row.fourPlayers.lineup.rotated);
    }
    EXPECT_EQ(tournament.againstNormal[3].thinkMilliseconds, 1);
    // Four levels make 4 * 3 / 2 = 6 pairs, the lower level first, from easy against normal to
    // hard against expert.
    ASSERT_EQ(tournament.headToHead.size(), 6u);
    EXPECT_EQ(tournament.headToHead[5].lineup.LevelOf(0), BotLevel::Hard);
    EXPECT_EQ(tournament.headToHead[5].lineup.LevelOf(1), BotLevel::Expert);
    // A match has one first place, so the four counts add up to the 4 matches whoever wins.
    std::uint64_t firsts = 0;
    for (int entry = 0; entry < 4; ++entry)
        firsts += tournament.fourLevels.FirstPlaces(entry).count;
    EXPECT_EQ(firsts, 4u);

    const TournamentReport report{tournament};
    const std::string text = report.Text();
    // Fragments are looked up one by one, and the rows only by their beginnings, because the
    // shares after them depend on play.
    for (const char* line :
         {"4 matches a pairing, seed 3, seats rotated; first places with their 95 % intervals.\n",
          "| Player | first place, 4 players (three normal) | first place, 2 players (one normal) "
          "| simulated rolls a decision |\n|---|---|---|---|\n| easy | ",
          "\n| expert, 1 ms | ", "\n|  | easy | normal | hard | expert |\n|---|---|---|---|---|\n",
          "\n| normal | ", " | – |", "\nFour players, one of each level, first places:\n\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;

    const nlohmann::json json = nlohmann::json::parse(report.Json());
    EXPECT_EQ(json["matches"], 4);
    EXPECT_EQ(json["thinkMilliseconds"], 1);
    ASSERT_EQ(json["againstNormal"].size(), 4u);
    EXPECT_EQ(json["againstNormal"][3]["level"], "expert");
    EXPECT_EQ(json["againstNormal"][3]["fourPlayers"]["matches"], 4);
    // The winner count can't be written down beforehand, so it is taken from the tournament
    // itself.
    EXPECT_EQ(json["againstNormal"][0]["twoPlayers"]["first"],
              tournament.againstNormal[0].twoPlayers.FirstPlaces(0).count);
    EXPECT_GT(json["againstNormal"][2]["simulatedRollsPerDecision"].get<double>(), 0.0);
    EXPECT_GT(json["againstNormal"][3]["simulatedRollsPerDecision"].get<double>(),
              json["againstNormal"][2]["simulatedRollsPerDecision"].get<double>())
        << "the Expert looks further than Hard, and plays out besides";
    EXPECT_EQ(json["headToHead"][0]["levels"], (nlohmann::json{"easy", "normal"}));
    ASSERT_EQ(json["fourLevels"].size(), 4u);
    // Entries are listed in level order, easy first, which puts hard at index 2.
    EXPECT_EQ(json["fourLevels"][2]["level"], "hard");
}

}  // namespace
}  // namespace ludo
