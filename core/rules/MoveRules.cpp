/*
 * Finds captures by scanning the record itself, and makes a move for callers that keep no
 * CellOccupancy by building one for that single move.
 */
#include "core/rules/MoveRules.h"

namespace ludo::rules {

PieceSet CapturedOn(const MatchRecord& match, const MatchRoutes& routes, int mover, int cell) {
    PieceSet captured;
    if (routes.IsSafeCell(cell)) return captured;
    for (int player = 0; player < match.players; ++player) {
        if (player == mover) continue;
        for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece) {
            const int local = match.pieces[player][piece];
            // The yard test comes first: YARD is no index into a route, and Cell does not check
            // what it is given.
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

}  // namespace ludo::rules
