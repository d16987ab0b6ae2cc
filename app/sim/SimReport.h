#pragma once

#include <cstdint>
#include <string>

#include "app/sim/Lineup.h"
#include "app/sim/SimTotals.h"

namespace ludo {

// A finished run as it is printed.
struct SimReport {
    const SimTotals& totals;
    std::uint64_t seed = 0;
    int threads = 0;
    double seconds = 0.0;
    Lineup lineup{};  // the text names each player's level when the run was given levels

    double MatchesPerSecond() const;
    // The table for people, one figure a line.
    std::string Text() const;
    // One JSON object: matches, players, seed, threads, levels (each player's), places (per
    // player, how often first, second and so on), thinking (per player, decisions and
    // simulatedRolls), turns (mean, p50, p99), captures, sixes, passes, faces (shown),
    // freeFaces, forcedSixes, redrawnSixes, chiSquare (statistic, degreesOfFreedom, pValue:
    // the free draws against a fair die), seconds, matchesPerSecond.
    std::string Json() const;
};

}  // namespace ludo
