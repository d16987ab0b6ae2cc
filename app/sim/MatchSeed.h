#pragma once

#include <cstdint>

#include "platform/services/SplitMix64.h"

namespace ludo {

// The random seed of one match of a run. It depends on the run's seed and the match's index
// only, never on which thread plays the match; within a run every match gets its own seed.
constexpr std::uint64_t MatchSeed(std::uint64_t runSeed, std::uint64_t matchIndex) {
    return platform::SplitMix64(platform::SplitMix64(runSeed) ^ matchIndex);
}

// The seed of the own random source of player `player`'s computer player in one match: apart
// from the match's dice, so no thinking draws a die of the match.
constexpr std::uint64_t ComputerSeed(std::uint64_t runSeed, std::uint64_t matchIndex, int player) {
    return platform::SplitMix64(MatchSeed(runSeed, matchIndex) + 1 +
                                static_cast<std::uint64_t>(player));
}

}  // namespace ludo
