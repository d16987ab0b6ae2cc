#include "core/rules/MoveRules.h"

#include <cassert>

namespace ludo::rules {

PieceSet CapturedOn(const MatchRecord& match, const MatchRoutes& routes, int mover, int cell) {
    PieceSet captured;
    if (routes.IsSafeCell(cell)) return captured;
    for (int player = 0; player < match.players; ++player) {
        if (player == mover) continue;
        for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece) {
            const int local = match.pieces[player][piece];
            if (local != YARD && routes.Cell(player, local) == cell) captured.Add(player, piece);
        }
    }
    return captured;
}

MoveOutcome ApplyMove(MatchRecord& match, const MatchRoutes& routes, int player, int piece,
                      int value) {
    CellOccupancy cells(match, routes);
    return ApplyMove(match, cells, routes, player, piece, value);
}

MoveOutcome ApplyMove(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                      int player, int piece, int value) {
    int& local = match.pieces[player][piece];
    assert(IsMovable(local, value));
    const bool leavesYard = local == YARD;
    if (!leavesYard) cells.Lift(routes.Slot(player, local), PieceSet::Member(player, piece));
    local = LandingIndex(local, value);
    const int slot = routes.Slot(player, local);
    cells.Put(slot, player, piece);
    MoveOutcome outcome;
    outcome.landing = local;
    outcome.finishes = local == FINISH;
    if (leavesYard) return outcome;
    if (outcome.finishes) match.extraTurn = true;
    if (routes.IsSafe(player, local)) return outcome;
    outcome.captured = cells.On(slot) & PieceSet::OthersThan(player);
    for (const int member : outcome.captured) {
        match.pieces[PieceSet::PlayerOf(member)][PieceSet::PieceOf(member)] = YARD;
        cells.Lift(slot, member);
        match.extraTurn = true;
    }
    return outcome;
}

}  // namespace ludo::rules
