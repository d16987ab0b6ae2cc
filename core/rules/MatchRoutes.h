#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/PositionRecords.h"
#include "core/rules/MatchRecord.h"

namespace ludo::rules {

// What the rules need of a board: the cell of every local index of each player's route, and
// which cells are safe. Made once per match from the routes of its players.
class MatchRoutes {
public:
    MatchRoutes() = default;
    // `routes` by player, each with at least ROUTE_LENGTH entries; `safeCells` by global index.
    MatchRoutes(std::span<const PlayerPath> routes, std::span<const int> safeCells);

    int Players() const { return players_; }
    // The global index of local index `local` (0 to FINISH) of the player's route.
    int Cell(int player, int local) const { return cells_[player][local]; }
    // Whether that cell is safe.
    bool IsSafe(int player, int local) const { return safe_[player][local]; }
    bool IsSafeCell(int cell) const;

private:
    int players_ = 0;
    std::array<std::array<std::int32_t, ROUTE_LENGTH>, MAX_PLAYERS> cells_{};
    std::array<std::array<bool, ROUTE_LENGTH>, MAX_PLAYERS> safe_{};
    std::vector<bool> safeCells_;  // by global index, as far as a route or a safe cell reaches
};

}  // namespace ludo::rules
