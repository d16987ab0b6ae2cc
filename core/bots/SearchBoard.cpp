/*
 * Precomputes for each player and local index whether a piece there can be captured, from which
 * players' routes share its slot.
 */
#include "core/bots/SearchBoard.h"

#include <algorithm>

namespace ludo::bots {

SearchBoard::SearchBoard(const rules::MatchRoutes& routes) : routes_(routes) {
    std::array<unsigned, rules::MatchRoutes::MAX_SLOTS> visitors{};  // by slot, bit p player p
    for (int player = 0; player < routes.Players(); ++player)
        for (int local = 0; local < rules::ROUTE_LENGTH; ++local) {
            const int slot = routes.Slot(player, local);
            visitors[static_cast<std::size_t>(slot)] |= 1u << player;
            slots_ = std::max(slots_, slot + 1);
        }
    // Needs the finished masks, hence a second pass: with visitors 0b0101, player 0 is left with
    // 0b0100, so its cell is exposed unless safe.
    for (int player = 0; player < routes.Players(); ++player)
        for (int local = 0; local < rules::ROUTE_LENGTH; ++local) {
            const unsigned others =
                visitors[static_cast<std::size_t>(routes.Slot(player, local))] & ~(1u << player);
            exposed_[player][local] = others != 0 && !routes.IsSafe(player, local);
        }
}

}  // namespace ludo::bots
