#pragma once

#include "core/bots/SearchBoard.h"
#include "core/rules/MatchRecord.h"

namespace ludo::bots {

// What a match between two turns is worth to `player`: the chance of taking the best place
// still open, as a race of the players' walks puts it. Each piece's walk counts as lost by
// the chance that an opponent's next roll lands on it, and the player to move is a roll
// ahead. A ranked player has nothing left to win.
double FirstPlaceChance(const rules::MatchRecord& match, const SearchBoard& board, int player);

}  // namespace ludo::bots
