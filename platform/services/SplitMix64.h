#pragma once

#include <cstdint>

namespace platform {

// The step splitmix64 adds to its counter between outputs.
inline constexpr std::uint64_t SPLITMIX64_GAMMA = 0x9E3779B97F4A7C15ull;

// One output of splitmix64 for the counter value x - SPLITMIX64_GAMMA: a bijective mix of 64
// bits, so distinct inputs give distinct outputs.
constexpr std::uint64_t SplitMix64(std::uint64_t x) {
    x += SPLITMIX64_GAMMA;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace platform
