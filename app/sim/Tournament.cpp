/*
 * Turns a tournament plan into a series of simulation runs, one pairing after another, and
 * collects their totals. RunTournament lays out the rows against Normal, then has one
 * PairingRunner play those rows, the two-player level pairs and the four-level table in that
 * order. The runner carries the count of finished matches from run to run, so progress rises
 * across the whole tournament. Threads share the work within a run only, and a broken rule ends
 * the tournament with an exception.
 */
#include "app/sim/Tournament.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "app/sim/Simulation.h"

namespace ludo {

namespace {

using bots::BotLevel;

// Plays the pairings one after another, counting their matches together for the progress.
class PairingRunner {
public:
    // Keeps references to the plan and the callback, so both must outlive the runner.
    PairingRunner(const TournamentPlan& plan, std::uint64_t pairings,
                  const std::function<void(std::uint64_t, std::uint64_t)>& progress)
        : plan_(plan), total_(plan.matches * pairings), progress_(progress) {}

    Pairing Play(const BoardData& board, std::vector<BotLevel> levels, int thinkMilliseconds) {
        Pairing pairing;
        pairing.lineup = {std::move(levels), true,
                          bots::SearchBudget::ForMilliseconds(thinkMilliseconds,
                                                              plan_.rollsPerMillisecond)};
        pairing.thinkMilliseconds = thinkMilliseconds;
        SimOutcome outcome = RunSimulation(
            board, plan_.matches, plan_.seed, plan_.threads, SimEngine::Kernel, pairing.lineup,
            [&](std::uint64_t done) {
                // RunSimulation counts from 0 in each run: with 10,000 matches a pairing, 500 done
                // in the third pairing is passed on as 20,500.
                if (progress_) progress_(done_ + done, total_);
            });
        // A violation stops the run early, so its totals are incomplete and are dropped with the
        // throw.
        if (outcome.violation)
            throw std::runtime_error("match " + std::to_string(outcome.violation->matchIndex) +
                                     " of seed " + std::to_string(plan_.seed) +
                                     " broke a rule: " + outcome.violation->what);
        done_ += plan_.matches;
        pairing.totals = std::move(outcome.totals);
        return pairing;
    }

private:
    const TournamentPlan& plan_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
    const std::function<void(std::uint64_t, std::uint64_t)>& progress_;
};

std::vector<LevelRow> RowsAgainstNormal(const TournamentPlan& plan) {
    std::vector<LevelRow> rows;
    for (const BotLevel level : bots::BOT_LEVELS) {
        if (level != BotLevel::Expert) {
            // The 0 means no budget of its own; RunTournament plays such a row with the plan's
            // thinkMilliseconds.
            rows.push_back({level, 0, {}, {}});
            continue;
        }
        for (const int milliseconds : plan.expertMilliseconds)
            rows.push_back({level, milliseconds, {}, {}});
    }
    return rows;
}

}  // namespace

Tournament RunTournament(const BoardData& two, const BoardData& four, const TournamentPlan& plan,
                         const std::function<void(std::uint64_t done, std::uint64_t total)>&
                             progress) {
    const auto start = std::chrono::steady_clock::now();
    Tournament tournament;
    tournament.plan = plan;
    tournament.againstNormal = RowsAgainstNormal(plan);
    constexpr std::uint64_t LEVEL_PAIRS = bots::BOT_LEVEL_COUNT * (bots::BOT_LEVEL_COUNT - 1) / 2;
    // Must equal the number of Play calls below, or the progress total is off. With four levels
    // and three Expert budgets there are 6 rows at two tables each, 6 level pairs and 1 last
    // table: 19 pairings.
    PairingRunner runner(plan, 2 * tournament.againstNormal.size() + LEVEL_PAIRS + 1, progress);
    const int thinkMilliseconds = plan.thinkMilliseconds;

    constexpr BotLevel NORMAL = BotLevel::Normal;
    for (LevelRow& row : tournament.againstNormal) {
        const int think = row.thinkMilliseconds == 0 ? thinkMilliseconds : row.thinkMilliseconds;
        row.fourPlayers = runner.Play(four, {row.level, NORMAL, NORMAL, NORMAL}, think);
        row.twoPlayers = runner.Play(two, {row.level, NORMAL}, think);
    }
    // The report finds a pairing by its position, so this order must stay: for four levels (0,1),
    // (0,2), (0,3), (1,2), (1,3), (2,3).
    for (std::size_t a = 0; a < bots::BOT_LEVELS.size(); ++a)
        for (std::size_t b = a + 1; b < bots::BOT_LEVELS.size(); ++b)
            tournament.headToHead.push_back(
                runner.Play(two, {bots::BOT_LEVELS[a], bots::BOT_LEVELS[b]}, thinkMilliseconds));
    tournament.fourLevels = runner.Play(
        four, {bots::BOT_LEVELS.begin(), bots::BOT_LEVELS.end()}, thinkMilliseconds);

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    tournament.seconds = elapsed.count();
    return tournament;
}

}  // namespace ludo
