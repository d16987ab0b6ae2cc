#pragma once

#include <array>
#include <cstdint>

#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"

namespace ludo::bots {

// The board as the computer players look at it: the match's routes, and every cell a route
// visits numbered from 0 in one short run (a spot), so what stands on or lands on a cell
// fits small tables.
class SearchBoard {
public:
    // Spots a board can have at most: every route with a cell of its own at every index.
    static constexpr int MAX_SPOTS = rules::MAX_PLAYERS * rules::ROUTE_LENGTH;

    // `routes` must outlive the board.
    explicit SearchBoard(const rules::MatchRoutes& routes);

    const rules::MatchRoutes& Routes() const { return routes_; }
    int Spots() const { return spots_; }
    // The spot of local index `local` (0 to FINISH) of the player's route.
    int Spot(int player, int local) const { return spotOf_[player][local]; }
    // Whether a piece there can be captured: its cell is not safe, and another route visits
    // it.
    bool Exposed(int player, int local) const { return exposed_[player][local]; }

private:
    const rules::MatchRoutes& routes_;
    int spots_ = 0;
    std::array<std::array<std::uint8_t, rules::ROUTE_LENGTH>, rules::MAX_PLAYERS> spotOf_{};
    std::array<std::array<bool, rules::ROUTE_LENGTH>, rules::MAX_PLAYERS> exposed_{};
};

}  // namespace ludo::bots
