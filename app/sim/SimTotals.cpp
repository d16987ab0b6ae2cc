/*
 * Sums the figures of finished matches. Each thread can fill its own SimTotals with Add and have
 * them joined by Merge; means and percentiles are worked out only when asked for, from the sums
 * and the table of turn counts.
 */
#include "app/sim/SimTotals.h"

#include <algorithm>

#include "app/sim/PlayedMatch.h"

namespace ludo {

// One slot for each count from 0 to MAX_ROLLS, the same size in every instance, which Merge relies
// on.
SimTotals::SimTotals(int players)
    : players_(players), turnCounts_(PlayedMatch::MAX_ROLLS + 1, 0) {}

void SimTotals::Add(const MatchResult& match) {
    ++matches_;
    for (int place = 0; place < match.players; ++place) ++places_[match.order[place]][place];
    ++turnCounts_[std::min(match.turns, PlayedMatch::MAX_ROLLS)];
    turns_ += match.turns;
    captures_ += match.captures;
    sixes_ += match.sixes;
    passes_ += match.passes;
    dice_ += match.dice;
    for (int entry = 0; entry < match.players; ++entry) thinking_[entry] += match.thinking[entry];
}

void SimTotals::Merge(const SimTotals& other) {
    matches_ += other.matches_;
    // Runs over all four slots; those past the number of players hold zeros.
    for (int player = 0; player < 4; ++player)
        for (int place = 0; place < 4; ++place)
            places_[player][place] += other.places_[player][place];
    for (std::size_t turns = 0; turns < turnCounts_.size(); ++turns)
        turnCounts_[turns] += other.turnCounts_[turns];
    turns_ += other.turns_;
    captures_ += other.captures_;
    sixes_ += other.sixes_;
    passes_ += other.passes_;
    dice_ += other.dice_;
    for (int entry = 0; entry < 4; ++entry) thinking_[entry] += other.thinking_[entry];
}

double SimTotals::MeanTurns() const {
    return matches_ == 0 ? 0.0 : static_cast<double>(turns_) / static_cast<double>(matches_);
}

// With 3 matches, p50 gives (150 + 99) / 100 = 2, the second shortest; with 10, p99 gives 1089 /
// 100 = 10, the longest.
int SimTotals::TurnPercentile(int percent) const {
    if (matches_ == 0) return 0;
    // Nearest rank, counted from 1, in whole numbers so no rounding moves it.
    const std::uint64_t rank =
        std::max<std::uint64_t>(1, (matches_ * static_cast<std::uint64_t>(percent) + 99) / 100);
    std::uint64_t seen = 0;
    for (std::size_t turns = 0; turns < turnCounts_.size(); ++turns) {
        seen += turnCounts_[turns];
        if (seen >= rank) return static_cast<int>(turns);
    }
    return PlayedMatch::MAX_ROLLS;
}

}  // namespace ludo
