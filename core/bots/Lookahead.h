#pragma once

#include <cstdint>

#include "core/bots/SearchBoard.h"
#include "core/rules/CellOccupancy.h"
#include "core/rules/MatchRecord.h"

namespace ludo::bots {

// What a match between two turns is worth to `player`, expected over every roll of the next
// `turns` turns, whoever plays them, each player moving by the quick choice; the matches
// reached are valued by FirstPlaceChance. Adds the turns it played to `rolls`.
// `cells` is in step with `match`.
double ExpectedChance(const rules::MatchRecord& match, const rules::CellOccupancy& cells,
                      const SearchBoard& board, int player, int turns, std::uint64_t& rolls);

}  // namespace ludo::bots
