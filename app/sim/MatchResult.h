#pragma once

#include <array>

#include "core/rules/DiceTally.h"

namespace ludo {

// The figures of one finished match.
struct MatchResult {
    std::array<int, 4> order{};  // players from first to last; the first `players` entries
    int players = 0;
    int turns = 0;  // rolls
    int captures = 0;
    int sixes = 0;
    int passes = 0;  // rolls after which no piece moved
    rules::DiceTally dice;  // every player's rolls together
};

}  // namespace ludo
