#pragma once

#include <cstdint>
#include <vector>

#include "core/bots/BotLevel.h"
#include "core/bots/SearchBudget.h"

namespace ludo {

// Who plays the matches of a run: entry e of `levels` is a computer player of that level.
// Unrotated, entry e is player e in every match; rotated, match i seats entry e as player
// (e + i) mod players, so every entry moves first as often. Places are counted by entry.
struct Lineup {
    std::vector<bots::BotLevel> levels;  // one per player; empty: every player Normal
    bool rotated = false;
    bots::SearchBudget budget;  // the Expert's

    bots::BotLevel LevelOf(int entry) const {
        return levels.empty() ? bots::BotLevel::Normal : levels[static_cast<std::size_t>(entry)];
    }
    bool AllNormal() const {
        for (const bots::BotLevel level : levels)
            if (level != bots::BotLevel::Normal) return false;
        return true;
    }
    // The player entry `entry` is in match `match` of `players`.
    int PlayerOf(int entry, std::uint64_t match, int players) const {
        const int shift =
            rotated ? static_cast<int>(match % static_cast<std::uint64_t>(players)) : 0;
        return (entry + shift) % players;
    }
};

}  // namespace ludo
