#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/sim/MatchResult.h"
#include "core/rules/DiceTally.h"

namespace ludo {

// The figures of many matches. Only sums and counts, so adding matches in any order, or
// merging the totals of several threads, gives the same figures.
class SimTotals {
public:
    explicit SimTotals(int players);

    void Add(const MatchResult& match);
    void Merge(const SimTotals& other);

    int Players() const { return players_; }
    std::uint64_t Matches() const { return matches_; }
    // How often entry `entry` of the lineup (the player of that index, unrotated) finished at
    // `place` (0 first).
    std::uint64_t Places(int entry, int place) const { return places_[entry][place]; }
    // What the thinking of the entry's computer player cost.
    const bots::ThinkingCost& Thinking(int entry) const { return thinking_[entry]; }
    double MeanTurns() const;
    // The smallest turn count that at least `percent` % of the matches did not exceed (the
    // nearest-rank percentile); 0 when there are no matches.
    int TurnPercentile(int percent) const;
    std::uint64_t Captures() const { return captures_; }
    std::uint64_t Sixes() const { return sixes_; }
    std::uint64_t Passes() const { return passes_; }
    // Every roll of every player, together.
    const rules::DiceTally& Dice() const { return dice_; }

private:
    int players_;
    std::uint64_t matches_ = 0;
    std::array<std::array<std::uint64_t, 4>, 4> places_{};
    std::vector<std::uint64_t> turnCounts_;  // matches by number of turns
    std::uint64_t turns_ = 0;
    std::uint64_t captures_ = 0;
    std::uint64_t sixes_ = 0;
    std::uint64_t passes_ = 0;
    rules::DiceTally dice_;
    std::array<bots::ThinkingCost, 4> thinking_{};
};

}  // namespace ludo
