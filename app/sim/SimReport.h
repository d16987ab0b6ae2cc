#pragma once

#include <cstdint>
#include <string>

#include "app/sim/SimTotals.h"

namespace ludo {

// A finished run as it is printed.
struct SimReport {
    const SimTotals& totals;
    std::uint64_t seed = 0;
    int threads = 0;
    double seconds = 0.0;

    double MatchesPerSecond() const;
    // The table for people, one figure a line.
    std::string Text() const;
    // One JSON object: matches, players, seed, threads, places (per player, how often first,
    // second and so on), turns (mean, p50, p99), captures, sixes, passes, faces (shown),
    // freeFaces, forcedSixes, redrawnSixes, chiSquare (statistic, degreesOfFreedom, pValue:
    // the free draws against a fair die), seconds, matchesPerSecond.
    std::string Json() const;
};

}  // namespace ludo
