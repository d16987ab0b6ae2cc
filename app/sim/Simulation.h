#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/sim/Lineup.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimTotals.h"
#include "board/BoardData.h"

namespace ludo {

// A match that broke a rule of the game, and how.
struct SimViolation {
    std::uint64_t matchIndex = 0;
    std::string what;
};

struct SimOutcome {
    SimTotals totals;
    double seconds = 0.0;  // wall-clock time of the run
    std::optional<SimViolation> violation;
};

// Plays matches 0 .. matches - 1 of `lineup` on `engine` on `threads` threads, the calling
// thread one of them, one table each. Threads take matches in small batches as they go, and
// every figure is a sum, so the totals depend on the seed only.
// The first violation found stops the run (of those found, the lowest match is reported).
// `progress`, when given, is called on the calling thread about ten times a second with the
// number of matches done. Exceptions of a table (bad scene data) are rethrown here.
SimOutcome RunSimulation(const BoardData& board, std::uint64_t matches, std::uint64_t seed,
                         int threads, SimEngine engine, const Lineup& lineup = {},
                         const std::function<void(std::uint64_t done)>& progress = {});

}  // namespace ludo
