#include "core/rules/MatchRoutes.h"

#include <algorithm>
#include <cassert>

namespace ludo::rules {

MatchRoutes::MatchRoutes(std::span<const PlayerPath> routes, std::span<const int> safeCells)
    : players_(static_cast<int>(routes.size())), safeCells_(safeCells.begin(), safeCells.end()) {
    assert(routes.size() <= MAX_PLAYERS);
    for (int player = 0; player < players_; ++player) {
        const std::vector<std::int32_t>& route = routes[player].movablePositionIndex;
        assert(route.size() >= ROUTE_LENGTH);
        for (int local = 0; local < ROUTE_LENGTH; ++local) {
            cells_[player][local] = route[local];
            safe_[player][local] = IsSafeCell(route[local]);
        }
    }
}

bool MatchRoutes::IsSafeCell(int cell) const {
    return std::find(safeCells_.begin(), safeCells_.end(), cell) != safeCells_.end();
}

}  // namespace ludo::rules
