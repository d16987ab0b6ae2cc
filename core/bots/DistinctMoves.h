#pragma once

#include "core/rules/MatchRecord.h"
#include "core/rules/PieceSet.h"

namespace ludo::bots {

// The first of each group of `movable` pieces of `player` that stand on one local index:
// pieces on one index make the same move, so a choice need only weigh one of each.
inline rules::PieceSet DistinctMoves(const rules::MatchRecord& match, int player,
                                     rules::PieceSet movable) {
    rules::PieceSet distinct;
    for (const int member : movable) {
        const int local = match.pieces[player][rules::PieceSet::PieceOf(member)];
        bool seen = false;
        for (const int kept : distinct)
            seen = seen || match.pieces[player][rules::PieceSet::PieceOf(kept)] == local;
        if (!seen) distinct.Add(player, rules::PieceSet::PieceOf(member));
    }
    return distinct;
}

// Whether every one of `movable` stands on one local index, so all make the same move.
inline bool OneMove(const rules::MatchRecord& match, int player, rules::PieceSet movable) {
    const int first = match.pieces[player][rules::PieceSet::PieceOf(movable.First())];
    for (const int member : movable)
        if (match.pieces[player][rules::PieceSet::PieceOf(member)] != first) return false;
    return true;
}

}  // namespace ludo::bots
