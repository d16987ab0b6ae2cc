/*
 * Renders a finished tournament as Markdown text or as one JSON object, without playing or
 * changing anything. Both forms read the same shares and thinking costs from the pairings; the
 * text rounds them to percentages, while the JSON keeps fractions. The small helpers build cells,
 * rows and heading rules, which Text joins into three tables. Lookups rely on the order in which
 * RunTournament stored its pairings and on the entry numbers within each lineup.
 */
#include "app/sim/TournamentReport.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/GameWords.h"

namespace ludo {

namespace {

using bots::BotLevel;

// The values go straight to snprintf, so each must match its conversion in `format`; a std::string
// cannot be passed. Output beyond 199 characters is cut, which is why long table rows are built by
// Row instead.
std::string Format(const char* format, auto... values) {
    char line[200];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// Takes a fraction, not a percentage: 0.407 becomes "40.7 %".
std::string Percent(double share) { return Format("%.1f %%", 100.0 * share); }

// "40.7 % (40.0–41.4)".
std::string WithInterval(const Share& share) {
    return Percent(share.Value()).append(
        Format(" (%.1f–%.1f)", 100.0 * share.Low(), 100.0 * share.High()));
}

// What the row's level is called: the Expert with its budget.
std::string RowName(const LevelRow& row) {
    std::string name(LEVEL_WORDS.WordOf(row.level));
    if (row.level == BotLevel::Expert) name.append(Format(", %d ms", row.thinkMilliseconds));
    return name;
}

// The first places of `row`'s level against `column`'s, two players.
Share HeadToHead(const Tournament& tournament, std::size_t row, std::size_t column) {
    // Counts through the pairs in the order RunTournament played them. For row 2 and column 0 the
    // match is a = 0, b = 2 at index 1; the row's level sits second in that lineup, so its share
    // is that of entry 1.
    std::size_t index = 0;
    for (std::size_t a = 0; a < bots::BOT_LEVELS.size(); ++a)
        for (std::size_t b = a + 1; b < bots::BOT_LEVELS.size(); ++b, ++index) {
            const Pairing& pairing = tournament.headToHead[index];
            if (a == row && b == column) return pairing.FirstPlaces(0);
            if (a == column && b == row) return pairing.FirstPlaces(1);
        }
    // Reached when row equals column, as no level is paired with itself here; Text prints a dash
    // there without asking.
    return {};
}

// One row of a Markdown table.
std::string Row(const std::vector<std::string>& cells) {
    // Cells are not escaped, so a "|" or a line break in one would split the table. {"a", "b"}
    // gives "| a | b |".
    std::string row = "|";
    for (const std::string& cell : cells) row.append(" ").append(cell).append(" |");
    return row + "\n";
}

// The line under a Markdown table's heading.
std::string Rule(std::size_t columns) {
    // Needs the same number of columns as the heading above it, or Markdown does not see a table;
    // 2 gives "|---|---|".
    std::string rule = "|";
    for (std::size_t k = 0; k < columns; ++k) rule += "---|";
    return rule + "\n";
}

// The ordered JSON type keeps the keys as inserted. Value and bounds are fractions of 1, unlike
// the percentages in the text.
nlohmann::ordered_json ShareJson(const Share& share) {
    return {{"first", share.count},
            {"matches", share.total},
            {"value", share.Value()},
            {"low", share.Low()},
            {"high", share.High()}};
}

}  // namespace

std::string TournamentReport::Text() const {
    const Tournament& t = tournament;
    // The casts match %llu on platforms where std::uint64_t is a different type, such as unsigned
    // long.
    std::string text = Format(
        "%llu matches a pairing, seed %llu, seats rotated; first places with their 95 %% "
        "intervals.\n\n",
        static_cast<unsigned long long>(t.plan.matches),
        static_cast<unsigned long long>(t.plan.seed));
    const std::vector<std::string> heading{"Player", "first place, 4 players (three normal)",
                                           "first place, 2 players (one normal)",
                                           "simulated rolls a decision"};
    text += Row(heading) + Rule(heading.size());
    for (const LevelRow& row : t.againstNormal) {
        // The costs of both tables are added first and the rate taken from the sum, so the column
        // is not an average of two averages. The level is entry 0 at both tables.
        bots::ThinkingCost cost = row.fourPlayers.totals.Thinking(0);
        cost += row.twoPlayers.totals.Thinking(0);
        text += Row({RowName(row), WithInterval(row.fourPlayers.FirstPlaces(0)),
                     WithInterval(row.twoPlayers.FirstPlaces(0)),
                     Format("%.0f", cost.RollsPerDecision())});
    }
    const int think = t.plan.thinkMilliseconds;
    text += Format("\nTwo players, the row's first places against the column (expert at %d ms):"
                   "\n\n",
                   think);
    std::vector<std::string> words;
    for (const BotLevel level : bots::BOT_LEVELS) words.emplace_back(LEVEL_WORDS.WordOf(level));
    // The empty first cell is the corner above the row names, which makes the heading as wide as
    // the rows below.
    std::vector<std::string> columns{""};
    columns.insert(columns.end(), words.begin(), words.end());
    text += Row(columns) + Rule(columns.size());
    for (std::size_t row = 0; row < words.size(); ++row) {
        std::vector<std::string> cells{words[row]};
        // Each pairing fills two cells, once from either level's side, so 6 pairings fill the 12
        // cells off the diagonal of four levels.
        for (std::size_t column = 0; column < words.size(); ++column)
            cells.push_back(row == column ? "–" : WithInterval(HeadToHead(t, row, column)));
        text += Row(cells);
    }
    text += "\nFour players, one of each level, first places:\n\n" + Row(words) +
            Rule(words.size());
    std::vector<std::string> shares;
    // The lineup was filled from BOT_LEVELS in order, so entry k belongs under the k-th word of
    // the heading.
    for (std::size_t entry = 0; entry < words.size(); ++entry)
        shares.push_back(WithInterval(t.fourLevels.FirstPlaces(static_cast<int>(entry))));
    text += Row(shares);
    text += Format("\n%.0f seconds on %d threads.\n", t.seconds, t.plan.threads);
    return text;
}

std::string TournamentReport::Json() const {
    const Tournament& t = tournament;
    nlohmann::ordered_json againstNormal = nlohmann::ordered_json::array();
    for (const LevelRow& row : t.againstNormal) {
        bots::ThinkingCost cost = row.fourPlayers.totals.Thinking(0);
        cost += row.twoPlayers.totals.Thinking(0);
        // thinkMilliseconds is 0 for levels other than the Expert, as stored in the row, not the
        // budget their pairings were given.
        againstNormal.push_back({{"level", LEVEL_WORDS.WordOf(row.level)},
                                 {"thinkMilliseconds", row.thinkMilliseconds},
                                 {"fourPlayers", ShareJson(row.fourPlayers.FirstPlaces(0))},
                                 {"twoPlayers", ShareJson(row.twoPlayers.FirstPlaces(0))},
                                 {"simulatedRollsPerDecision", cost.RollsPerDecision()}});
    }
    nlohmann::ordered_json headToHead = nlohmann::ordered_json::array();
    // The levels are named from the lineup itself, so unlike the text table this list does not
    // depend on the order of the pairings.
    for (const Pairing& pairing : t.headToHead)
        headToHead.push_back({{"levels",
                               {LEVEL_WORDS.WordOf(pairing.lineup.LevelOf(0)),
                                LEVEL_WORDS.WordOf(pairing.lineup.LevelOf(1))}},
                              {"first", ShareJson(pairing.FirstPlaces(0))}});
    nlohmann::ordered_json fourLevels = nlohmann::ordered_json::array();
    for (std::size_t entry = 0; entry < bots::BOT_LEVELS.size(); ++entry)
        fourLevels.push_back(
            {{"level", LEVEL_WORDS.WordOf(t.fourLevels.lineup.LevelOf(static_cast<int>(entry)))},
             {"first", ShareJson(t.fourLevels.FirstPlaces(static_cast<int>(entry)))}});
    // The three arrays are moved in and must not be used after this.
    const nlohmann::ordered_json report = {
        {"matches", t.plan.matches},
        {"seed", t.plan.seed},
        {"threads", t.plan.threads},
        {"thinkMilliseconds", t.plan.thinkMilliseconds},
        {"againstNormal", std::move(againstNormal)},
        {"headToHead", std::move(headToHead)},
        {"fourLevels", std::move(fourLevels)},
        {"seconds", t.seconds},
    };
    // dump() without an indent writes everything on one line, and the newline ends it.
    return report.dump() + "\n";
}

}  // namespace ludo
