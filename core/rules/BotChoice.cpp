#include "core/rules/BotChoice.h"

#include <array>
#include <cassert>
#include <optional>

namespace ludo::rules {

namespace {

// The cells where the pieces of every player but one stand, gathered once for the tests of
// all of that player's candidates.
class OpponentCells {
public:
    OpponentCells(const MatchRecord& match, const MatchRoutes& routes, int player) {
        for (int other = 0; other < match.players; ++other) {
            if (other == player) continue;
            for (const int at : match.pieces[other])
                if (at != YARD) cells_[count_++] = routes.Cell(other, at);
        }
    }
    bool Has(int cell) const {
        for (int k = 0; k < count_; ++k)
            if (cells_[k] == cell) return true;
        return false;
    }

private:
    std::array<int, (MAX_PLAYERS - 1) * PIECES_PER_PLAYER> cells_{};
    int count_ = 0;
};

bool Captures(const OpponentCells& opponents, const MatchRoutes& routes, int player, int local,
              int value) {
    assert(local + value >= 0 && local + value <= FINISH);
    return !routes.IsSafe(player, local + value) &&
           opponents.Has(routes.Cell(player, local + value));
}

}  // namespace

bool CanCapture(const MatchRecord& match, const MatchRoutes& routes, int player, int local,
                int value) {
    return Captures(OpponentCells(match, routes, player), routes, player, local, value);
}

bool ReachesSafeCell(const MatchRoutes& routes, int player, int local, int value) {
    assert(local + value >= 0 && local + value <= FINISH);
    return routes.IsSafe(player, local + value);
}

int BotChoice(const MatchRecord& match, const MatchRoutes& routes, int player, int value,
              PieceSet movable) {
    assert(!movable.Empty());
    if (movable.IsSingle()) return PieceSet::PieceOf(movable.First());
    // The three tests of one piece make one "or", so the cheap ones go first and the
    // opponents' cells are gathered only when a piece needs the capture test.
    std::optional<OpponentCells> opponents;
    for (const int member : movable) {
        const int local = match.pieces[player][PieceSet::PieceOf(member)];
        if (LeavesYard(local, value) || ReachesSafeCell(routes, player, local, value))
            return PieceSet::PieceOf(member);
        if (!opponents) opponents.emplace(match, routes, player);
        if (Captures(*opponents, routes, player, local, value)) return PieceSet::PieceOf(member);
    }
    const auto localIndexOf = [&](int member) {
        return match.pieces[player][PieceSet::PieceOf(member)];
    };
    return PieceSet::PieceOf(*FarthestAhead(movable.begin(), movable.end(), localIndexOf));
}

}  // namespace ludo::rules
