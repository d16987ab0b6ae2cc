#pragma once

#include "core/bots/SearchBoard.h"
#include "core/rules/CellOccupancy.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/PieceSet.h"

namespace ludo::bots {

// A choice by weighted tests of each move, quick enough to play out many matches with: a
// capture outweighs a piece leaving the yard, which outweighs a piece escaping a threat,
// then a piece finishing, then landing on a safe cell; a move that lands within a roll of
// an opponent weighs against; the farther the move ends along its route, the better.
// `cells` is in step with `match`.
int QuickChoice(const rules::MatchRecord& match, const rules::CellOccupancy& cells,
                const SearchBoard& board, int player, int value, rules::PieceSet movable);

}  // namespace ludo::bots
