/*
 * Picks the piece a bot moves by fixed tests, with no search and no random draws. A lone movable
 * piece is returned at once; otherwise the pieces are tried in turn, and the farthest along is the
 * fallback. The capture test reads a CellOccupancy, so a stale one would give wrong choices.
 */
#include "core/rules/BotChoice.h"

#include <cassert>

namespace ludo::rules {

bool CanCapture(const CellOccupancy& cells, const MatchRoutes& routes, int player, int local,
                int value) {
    assert(local + value >= 0 && local + value <= FINISH);
    // The player's own pieces are masked out, so landing on them does not count as a capture.
    return !routes.IsSafe(player, local + value) &&
           !(cells.On(routes.Slot(player, local + value)) & PieceSet::OthersThan(player)).Empty();
}

bool CanCapture(const MatchRecord& match, const MatchRoutes& routes, int player, int local,
                int value) {
    return CanCapture(CellOccupancy(match, routes), routes, player, local, value);
}

bool ReachesSafeCell(const MatchRoutes& routes, int player, int local, int value) {
    assert(local + value >= 0 && local + value <= FINISH);
    return routes.IsSafe(player, local + value);
}

int BotChoice(const MatchRecord& match, const MatchRoutes& routes, int player, int value,
              PieceSet movable) {
    assert(!movable.Empty());
    // Answered here too, so that a forced move builds no occupancy.
    if (movable.IsSingle()) return PieceSet::PieceOf(movable.First());
    return BotChoice(match, CellOccupancy(match, routes), routes, player, value, movable);
}

int BotChoice(const MatchRecord& match, const CellOccupancy& cells, const MatchRoutes& routes,
              int player, int value, PieceSet movable) {
    assert(!movable.Empty());
    if (movable.IsSingle()) return PieceSet::PieceOf(movable.First());
    for (const int member : movable) {
        const int local = match.pieces[player][PieceSet::PieceOf(member)];
        if (LeavesYard(local, value) || ReachesSafeCell(routes, player, local, value) ||
            CanCapture(cells, routes, player, local, value))
            return PieceSet::PieceOf(member);
    }
    const auto localIndexOf = [&](int member) {
        return match.pieces[player][PieceSet::PieceOf(member)];
    };
    // Ties go to the earlier piece: local indices 10, 20, 20 give the second.
    return PieceSet::PieceOf(*FarthestAhead(movable.begin(), movable.end(), localIndexOf));
}

}  // namespace ludo::rules
