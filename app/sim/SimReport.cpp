/*
 * Turns a run's totals into the table for people or a single JSON object. Both read the same
 * SimTotals and work out the derived figures, such as percentiles, chi-square and matches per
 * second, as they print. SimReport holds the totals by reference, so they must outlive it. A
 * figure added to one form has to be added to the other by hand.
 */
#include "app/sim/SimReport.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "board/Seats.h"
#include "core/GameWords.h"
#include "core/rules/ChiSquare.h"

namespace ludo {

namespace {

constexpr int P50 = 50;
constexpr int P99 = 99;
const char* const PLACE_NAMES[] = {"1st", "2nd", "3rd", "4th"};

// The values go through C varargs, so each must match its format exactly: no std::string, and
// 64-bit counts through Wide. A piece longer than 159 characters is cut, which is why long lines
// are put together from several calls.
std::string Format(const char* format, auto... values) {
    char line[160];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// std::uint64_t is unsigned long on some platforms and unsigned long long on others; %llu needs
// the latter.
unsigned long long Wide(std::uint64_t value) { return value; }

// Two spaces and a name of 20 make up the 22 characters of the other labels, so the counts stand
// under the face numbers, which are 12 wide too.
std::string FaceRow(const char* name, const rules::FaceCounts& counts) {
    std::string row = Format("  %-20s", name);
    for (const std::uint64_t count : counts) row += Format("%12llu", Wide(count));
    return row + "\n";
}

std::string PerMatch(std::uint64_t total, std::uint64_t matches) {
    // A run without matches shows a mean of 0.00 instead of dividing by zero.
    const double mean = matches == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(matches);
    return Format("%llu (%.2f per match)", Wide(total), mean);
}

}  // namespace

double SimReport::MatchesPerSecond() const {
    // No measured time gives 0, not an infinite rate.
    return seconds > 0.0 ? static_cast<double>(totals.Matches()) / seconds : 0.0;
}

std::string SimReport::Text() const {
    const int players = totals.Players();
    std::string text;
    text += Format("%-22s%llu\n", "matches played", Wide(totals.Matches()));
    text += Format("%-22s%d\n", "players", players);
    text += Format("%-22s%llu\n", "seed", Wide(seed));
    text += Format("%-22s%d\n", "threads", threads);
    text += Format("%-22s", "finishing places");
    for (int place = 0; place < players; ++place) text += Format("%10s", PLACE_NAMES[place]);
    text += "\n";
    for (int player = 0; player < players; ++player) {
        // With one-digit numbers this label is 22 characters long, like the heading's "%-22s", so
        // the places line up below their names.
        text += Format("  player %d (seat %d)   ", player, SeatOfPlayer(player, players));
        for (int place = 0; place < players; ++place)
            text += Format("%10llu", Wide(totals.Places(player, place)));
        text += "\n";
    }
    // Shown only when levels were given; an empty list means every player Normal, and the table
    // leaves the section out.
    if (!lineup.levels.empty()) {
        text += Format("%-22s%10s%12s%16s\n", "computer players", "level", "decisions",
                       "rolls/decision");
        for (int player = 0; player < players; ++player) {
            const bots::ThinkingCost& cost = totals.Thinking(player);
            // The temporary string lives until the whole statement ends, so its c_str() is still
            // valid while Format runs.
            text += Format("  player %d (seat %d)   %10s%12llu%16.0f\n", player,
                           SeatOfPlayer(player, players),
                           std::string(LEVEL_WORDS.WordOf(lineup.LevelOf(player))).c_str(),
                           Wide(cost.decisions), cost.RollsPerDecision());
        }
    }
    text += Format("%-22smean %.2f, p50 %d, p99 %d\n", "turns per match", totals.MeanTurns(),
                   totals.TurnPercentile(P50), totals.TurnPercentile(P99));
    text += Format("%-22s", "captures") + PerMatch(totals.Captures(), totals.Matches()) + "\n";
    text += Format("%-22s", "sixes") + PerMatch(totals.Sixes(), totals.Matches()) + "\n";
    text += Format("%-22s", "passed turns") + PerMatch(totals.Passes(), totals.Matches()) + "\n";
    const rules::DiceTally& dice = totals.Dice();
    text += Format("%-22s", "faces");
    for (int face = 1; face <= rules::DIE_FACES; ++face) text += Format("%12d", face);
    text += "\n";
    text += FaceRow("shown", dice.faces) + FaceRow("freely drawn", dice.freeFaces);
    text += Format("%-22s", "forced sixes") + PerMatch(dice.forcedSixes, totals.Matches()) + "\n";
    text += Format("%-22s", "redrawn sixes") + PerMatch(dice.redrawnSixes, totals.Matches()) + "\n";
    // Tests the free draws, not the faces shown, since forced and redrawn sixes are counted apart.
    const rules::ChiSquare fair = rules::FairDieChiSquare(dice.freeFaces);
    text += Format("%-22sfree draws: statistic %.3f, %d degrees of freedom, p-value %.4g\n",
                   "chi-square", fair.statistic, fair.degreesOfFreedom, fair.pValue);
    text += Format("%-22s%.3f\n", "seconds", seconds);
    text += Format("%-22s%.0f (%.0f per thread)\n", "matches per second", MatchesPerSecond(),
                   MatchesPerSecond() / threads);
    return text;
}

std::string SimReport::Json() const {
    const int players = totals.Players();
    // ordered_json keeps keys in the order they are added, so the output follows the order written
    // here; the plain json type would sort them.
    nlohmann::ordered_json places = nlohmann::ordered_json::array();
    for (int player = 0; player < players; ++player) {
        nlohmann::ordered_json row = nlohmann::ordered_json::array();
        for (int place = 0; place < players; ++place) row.push_back(totals.Places(player, place));
        places.push_back(std::move(row));
    }
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    nlohmann::ordered_json thinking = nlohmann::ordered_json::array();
    // Unlike the table, the JSON names the levels even when none were given: LevelOf then answers
    // Normal for each player.
    for (int player = 0; player < players; ++player) {
        levels.push_back(LEVEL_WORDS.WordOf(lineup.LevelOf(player)));
        const bots::ThinkingCost& cost = totals.Thinking(player);
        // The library makes an object of a list whose elements are all pairs starting with a
        // string, so this adds one object, not an array of arrays.
        thinking.push_back(
            {{"decisions", cost.decisions}, {"simulatedRolls", cost.simulatedRolls}});
    }
    const rules::DiceTally& dice = totals.Dice();
    const rules::ChiSquare fair = rules::FairDieChiSquare(dice.freeFaces);
    const nlohmann::ordered_json report = {
        {"matches", totals.Matches()},
        {"players", players},
        {"seed", seed},
        {"threads", threads},
        {"levels", std::move(levels)},
        {"places", std::move(places)},
        {"thinking", std::move(thinking)},
        {"turns",
         {{"mean", totals.MeanTurns()},
          {"p50", totals.TurnPercentile(P50)},
          {"p99", totals.TurnPercentile(P99)}}},
        {"captures", totals.Captures()},
        {"sixes", totals.Sixes()},
        {"passes", totals.Passes()},
        {"faces", dice.faces},
        {"freeFaces", dice.freeFaces},
        {"forcedSixes", dice.forcedSixes},
        {"redrawnSixes", dice.redrawnSixes},
        {"chiSquare",
         {{"statistic", fair.statistic},
          {"degreesOfFreedom", fair.degreesOfFreedom},
          {"pValue", fair.pValue}}},
        {"seconds", seconds},
        {"matchesPerSecond", MatchesPerSecond()},
    };
    // dump without an indent puts the object on one line, and the newline ends it.
    return report.dump() + "\n";
}

}  // namespace ludo
