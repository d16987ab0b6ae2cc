#include "core/rules/BotChoice.h"

#include <cassert>

namespace ludo::rules {

bool CanCapture(const MatchRecord& match, const MatchRoutes& routes, int player, int local,
                int value) {
    assert(local + value >= 0 && local + value <= FINISH);
    if (routes.IsSafe(player, local + value)) return false;
    const int landing = routes.Cell(player, local + value);
    for (int other = 0; other < match.players; ++other) {
        if (other == player) continue;
        for (const int at : match.pieces[other])
            if (at != YARD && routes.Cell(other, at) == landing) return true;
    }
    return false;
}

bool ReachesSafeCell(const MatchRoutes& routes, int player, int local, int value) {
    assert(local + value >= 0 && local + value <= FINISH);
    return routes.IsSafe(player, local + value);
}

int BotChoice(const MatchRecord& match, const MatchRoutes& routes, int player, int value,
              PieceSet movable) {
    assert(!movable.Empty());
    if (movable.Count() == 1) return PieceSet::PieceOf(movable.First());
    for (const int member : movable) {
        const int local = match.pieces[player][PieceSet::PieceOf(member)];
        if (CanCapture(match, routes, player, local, value) || LeavesYard(local, value) ||
            ReachesSafeCell(routes, player, local, value))
            return PieceSet::PieceOf(member);
    }
    const auto localIndexOf = [&](int member) {
        return match.pieces[player][PieceSet::PieceOf(member)];
    };
    return PieceSet::PieceOf(*FarthestAhead(movable.begin(), movable.end(), localIndexOf));
}

}  // namespace ludo::rules
