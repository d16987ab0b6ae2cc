#pragma once

#include <cstdint>

#include "platform/services/SplitMix64.h"

namespace ludo {

// The random seed of one match of a run. It depends on the run's seed and the match's index
// only, never on which thread plays the match; within a run every match gets its own seed.
constexpr std::uint64_t MatchSeed(std::uint64_t runSeed, std::uint64_t matchIndex) {
    return platform::SplitMix64(platform::SplitMix64(runSeed) ^ matchIndex);
}

}  // namespace ludo
