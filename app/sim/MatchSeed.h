#pragma once

#include <cstdint>

namespace ludo {

// One step of splitmix64: a bijective mix of 64 bits.
constexpr std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The random seed of one match of a run. It depends on the run's seed and the match's index
// only, never on which thread plays the match; within a run every match gets its own seed.
constexpr std::uint64_t MatchSeed(std::uint64_t runSeed, std::uint64_t matchIndex) {
    return SplitMix64(SplitMix64(runSeed) ^ matchIndex);
}

}  // namespace ludo
