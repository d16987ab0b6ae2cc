/*
 * Fills the occupancy from a record, one Put for each piece on its route.
 */
#include "core/rules/CellOccupancy.h"

namespace ludo::rules {

CellOccupancy::CellOccupancy(const MatchRecord& match, const MatchRoutes& routes) {
    for (int player = 0; player < match.players; ++player)
        for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece) {
            const int local = match.pieces[player][piece];
            // YARD is -1, not an index on a route.
            if (local != YARD) Put(routes.Slot(player, local), player, piece);
        }
}

}  // namespace ludo::rules
