#pragma once

#include <string>

#include "app/sim/Tournament.h"

namespace ludo {

// A tournament as it is printed.
struct TournamentReport {
    const Tournament& tournament;

    // Markdown tables, as README shows them: first places of each level against the game's
    // rule with their 95 % intervals and the rolls its search played a decision; every two
    // levels against each other; the four levels at one table.
    std::string Text() const;
    // One JSON object: matches (a pairing), seed, threads, thinkMilliseconds, againstNormal
    // (per level: level, thinkMilliseconds, fourPlayers and twoPlayers, each a share, and
    // simulatedRollsPerDecision), headToHead (levels and the first level's share),
    // fourLevels (per level, its share), seconds. A share is {first, matches, value, low,
    // high}.
    std::string Json() const;
};

}  // namespace ludo
