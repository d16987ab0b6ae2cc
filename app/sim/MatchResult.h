#pragma once

#include <array>

#include "core/bots/ComputerPlayer.h"
#include "core/rules/DiceTally.h"

namespace ludo {

// The figures of one finished match.
struct MatchResult {
    std::array<int, 4> order{};  // entries of the lineup, first to last; the first `players`
    int players = 0;
    int turns = 0;  // rolls
    int captures = 0;
    int sixes = 0;
    int passes = 0;  // rolls after which no piece moved
    rules::DiceTally dice;  // every player's rolls together
    std::array<bots::ThinkingCost, 4> thinking{};  // by entry of the lineup
};

}  // namespace ludo
