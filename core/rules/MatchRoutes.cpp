/*
 * Copies the routes and safe cells into tables of its own, so later lookups need neither source.
 * The safe flags by cell are filled first, because the flags by route are read from them.
 */
#include "core/rules/MatchRoutes.h"

#include <cassert>

namespace ludo::rules {

MatchRoutes::MatchRoutes(std::span<const PlayerPath> routes, std::span<const int> safeCells)
    : players_(static_cast<int>(routes.size())) {
    assert(routes.size() <= MAX_PLAYERS);
    for (const int cell : safeCells) {
        // Cast to an unsigned index, a negative cell would ask for an enormous resize.
        if (cell < 0) continue;
        if (static_cast<std::size_t>(cell) >= safeCells_.size())
            safeCells_.resize(static_cast<std::size_t>(cell) + 1);
        safeCells_[static_cast<std::size_t>(cell)] = true;
    }
    for (int player = 0; player < players_; ++player) {
        const std::vector<std::int32_t>& route = routes[player].movablePositionIndex;
        assert(route.size() >= ROUTE_LENGTH);
        for (int local = 0; local < ROUTE_LENGTH; ++local) {
            cells_[player][local] = route[local];
            safe_[player][local] = IsSafeCell(route[local]);
        }
    }
}

// A cell past the last flag was never listed as safe.
bool MatchRoutes::IsSafeCell(int cell) const {
    return cell >= 0 && static_cast<std::size_t>(cell) < safeCells_.size() &&
           safeCells_[static_cast<std::size_t>(cell)];
}

}  // namespace ludo::rules
