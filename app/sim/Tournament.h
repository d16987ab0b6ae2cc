#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/sim/Lineup.h"
#include "app/sim/Share.h"
#include "app/sim/SimTotals.h"
#include "board/BoardData.h"
#include "core/bots/BotLevel.h"

namespace ludo {

// One table of a tournament: a lineup played with its seats rotated, and how it came out.
struct Pairing {
    Lineup lineup;
    int thinkMilliseconds = 0;  // the Expert's budget a decision
    SimTotals totals{2};

    // How often entry `entry` came first.
    Share FirstPlaces(int entry) const { return {totals.Places(entry, 0), totals.Matches()}; }
};

// A level against the game's rule: alone against three Normal players, and against one.
struct LevelRow {
    bots::BotLevel level = bots::BotLevel::Normal;
    int thinkMilliseconds = 0;  // the Expert's, 0 for the other levels
    Pairing fourPlayers;        // the level is entry 0
    Pairing twoPlayers;
};

// What a tournament plays: `matches` matches a pairing from `seed` on `threads` threads, the
// Expert against the game's rule at each of `expertMilliseconds`, and against the other
// levels thinking `thinkMilliseconds`, a millisecond `rollsPerMillisecond` simulated rolls.
struct TournamentPlan {
    std::uint64_t matches = 10'000;
    std::uint64_t seed = 1;
    int threads = 1;
    std::vector<int> expertMilliseconds = {1, 5, 20};
    int thinkMilliseconds = bots::SearchBudget::DEFAULT_MILLISECONDS;
    int rollsPerMillisecond = bots::SearchBudget::ROLLS_PER_MILLISECOND;
};

struct Tournament {
    TournamentPlan plan;
    std::vector<LevelRow> againstNormal;  // Easy, Normal, Hard, the Expert at each budget
    std::vector<Pairing> headToHead;      // two players: every two levels once, in level order
    Pairing fourLevels;                   // every level at one four-player table
    double seconds = 0.0;
};

// Plays every pairing of `plan`: each level against three Normal players (`four`) and
// against one (`two`); then every two levels against each other and the four at one table.
// `progress`, when given, hears the matches played of all pairings. A rule broken stops it:
// std::runtime_error naming the match.
Tournament RunTournament(const BoardData& two, const BoardData& four, const TournamentPlan& plan,
                         const std::function<void(std::uint64_t done, std::uint64_t total)>&
                             progress = {});

}  // namespace ludo
