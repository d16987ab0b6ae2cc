#pragma once

#include <cassert>

#include "core/rules/CellOccupancy.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
#include "core/rules/PieceSet.h"

namespace ludo::rules {

// A piece in the yard moves out on a six only; one on the route moves unless it is finished
// or the move would pass the finish: a move ends on the finish exactly or before it.
constexpr bool IsMovable(int local, int value) {
    if (local == YARD) return value == 6;
    return local != FINISH && local + value <= FINISH;
}

// Where a move ends: a piece leaving the yard stops on the route's first cell, whatever the
// value; any other walks `value` cells.
constexpr int LandingIndex(int local, int value) { return local == YARD ? 0 : local + value; }

// The player's pieces that can move by `value`.
inline PieceSet MovablePieces(const MatchRecord& match, int player, int value) {
    PieceSet movable;
    for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece)
        if (IsMovable(match.pieces[player][piece], value)) movable.Add(player, piece);
    return movable;
}

// What a walk of the mover's that ends on `cell` captures: every piece of every other player
// there, however many, unless the cell is safe. Pieces in the yard stand on no cell.
PieceSet CapturedOn(const MatchRecord& match, const MatchRoutes& routes, int mover, int cell);

struct MoveOutcome {
    int landing = 0;        // the mover's local index after the move
    bool finishes = false;  // it reached the finish
    PieceSet captured;      // sent back to their yards
};

// Moves the piece (which must be movable by `value`) with all that follows from it: a piece
// leaving the yard only stands on its first cell; a walk that reaches the finish, or that
// captures, earns the mover another turn.
MoveOutcome ApplyMove(MatchRecord& match, const MatchRoutes& routes, int player, int piece,
                      int value);
// The same, keeping `cells`, which must be in step with `match`, in step.
inline MoveOutcome ApplyMove(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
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
