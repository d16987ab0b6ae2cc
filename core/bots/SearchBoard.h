#pragma once

#include <array>

#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"

namespace ludo::bots {

// The board as the computer players look at it: the match's routes, the number of slots its
// cells take, and where a piece can be captured.
class SearchBoard {
public:
    // `routes` must outlive the board.
    explicit SearchBoard(const rules::MatchRoutes& routes);

    const rules::MatchRoutes& Routes() const { return routes_; }
    // The slots of the routes' cells run from 0 to below this.
    int Slots() const { return slots_; }
    // Whether a piece at the local index can be captured: its cell is not safe, and another
    // player's route visits it.
    bool Exposed(int player, int local) const { return exposed_[player][local]; }

private:
    const rules::MatchRoutes& routes_;
    int slots_ = 0;
    std::array<std::array<bool, rules::ROUTE_LENGTH>, rules::MAX_PLAYERS> exposed_{};
};

}  // namespace ludo::bots
