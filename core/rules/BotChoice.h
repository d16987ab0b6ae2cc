#pragma once

#include "core/rules/CellOccupancy.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
#include "core/rules/PieceSet.h"

namespace ludo::rules {

// The bot's three tests for a piece of `player` at `local` and a roll of `value`. The cell
// they look at is local + value on the player's route, for a piece in the yard too.
bool CanCapture(const MatchRecord& match, const MatchRoutes& routes, int player, int local,
                int value);
// The same, asking `cells`, which must be in step with the match, who stands where.
bool CanCapture(const CellOccupancy& cells, const MatchRoutes& routes, int player, int local,
                int value);
constexpr bool LeavesYard(int local, int value) { return local == YARD && value == 6; }
bool ReachesSafeCell(const MatchRoutes& routes, int player, int local, int value);

// The first of the farthest along its route, in the given order.
template <class Iterator, class LocalIndexOf>
Iterator FarthestAhead(Iterator first, Iterator last, LocalIndexOf localIndexOf) {
    Iterator farthest = first;
    for (Iterator it = first; it != last; ++it)
        if (localIndexOf(*it) > localIndexOf(*farthest)) farthest = it;
    return farthest;
}

// The piece a bot moves out of its `movable` ones (not empty): the only one; else the first
// in piece order for which any of the three tests holds, all three asked of one piece before
// the next; else the farthest along.
int BotChoice(const MatchRecord& match, const MatchRoutes& routes, int player, int value,
              PieceSet movable);
// The same, asking `cells`, which must be in step with `match`, who stands where.
int BotChoice(const MatchRecord& match, const CellOccupancy& cells, const MatchRoutes& routes,
              int player, int value, PieceSet movable);

}  // namespace ludo::rules
