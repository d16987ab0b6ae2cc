#include "core/bots/SearchBoard.h"

#include <algorithm>
#include <vector>

namespace ludo::bots {

static_assert(SearchBoard::MAX_SPOTS <= 256, "a spot is one byte");

SearchBoard::SearchBoard(const rules::MatchRoutes& routes) : routes_(routes) {
    std::vector<int> cells;          // by spot
    std::vector<unsigned> visitors;  // by spot: the players whose routes visit it
    for (int player = 0; player < routes.Players(); ++player)
        for (int local = 0; local < rules::ROUTE_LENGTH; ++local) {
            const int cell = routes.Cell(player, local);
            const auto found = std::find(cells.begin(), cells.end(), cell);
            const auto spot = static_cast<std::size_t>(found - cells.begin());
            if (found == cells.end()) {
                cells.push_back(cell);
                visitors.push_back(0);
            }
            visitors[spot] |= 1u << player;
            spotOf_[player][local] = static_cast<std::uint8_t>(spot);
        }
    spots_ = static_cast<int>(cells.size());
    for (int player = 0; player < routes.Players(); ++player)
        for (int local = 0; local < rules::ROUTE_LENGTH; ++local) {
            const unsigned others = visitors[spotOf_[player][local]] & ~(1u << player);
            exposed_[player][local] = others != 0 && !routes.IsSafe(player, local);
        }
}

}  // namespace ludo::bots
