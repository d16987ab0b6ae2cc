#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/PositionRecords.h"
#include "core/rules/MatchRecord.h"

namespace ludo::rules {

// What the rules need of a board: the cell of every local index of each player's route, and
// which cells are safe. Made once per match from the routes of its players.
//
// Each distinct cell the routes visit also has a slot, numbered from 0 up in the order the
// routes first reach it: two local indices share a slot exactly when they share a cell, so a
// table by slot (CellOccupancy) stays small whatever global indices a board gives its cells.
class MatchRoutes {
public:
    static constexpr int MAX_SLOTS = MAX_PLAYERS * ROUTE_LENGTH;

    // Safe cells are among the board's first cells, global indices below this (the traditional
    // board's, SAFE_CELLS, reach 47).
    static constexpr int SAFE_CELL_LIMIT = 256;

    MatchRoutes() = default;
    // `routes` by player, each with at least ROUTE_LENGTH entries; `safeCells` by global index,
    // each below SAFE_CELL_LIMIT.
    MatchRoutes(std::span<const PlayerPath> routes, std::span<const int> safeCells);

    int Players() const { return players_; }
    // The global index of local index `local` (0 to FINISH) of the player's route.
    int Cell(int player, int local) const { return cells_[player][local]; }
    // Whether that cell is safe.
    bool IsSafe(int player, int local) const { return steps_[player][local].safe; }
    // The slot of that cell.
    int Slot(int player, int local) const { return steps_[player][local].slot; }
    bool IsSafeCell(int cell) const {
        if (static_cast<unsigned>(cell) >= static_cast<unsigned>(SAFE_CELL_LIMIT)) return false;
        const auto index = static_cast<unsigned>(cell);
        return ((safeCells_[index / 64] >> (index % 64)) & 1u) != 0;
    }

private:
    int players_ = 0;
    std::array<std::array<std::int32_t, ROUTE_LENGTH>, MAX_PLAYERS> cells_{};
    struct Step {
        std::uint8_t slot = 0;
        bool safe = false;
    };
    static_assert(MAX_SLOTS <= 256, "a slot fits a byte");
    std::array<std::array<Step, ROUTE_LENGTH>, MAX_PLAYERS> steps_{};
    std::array<std::uint64_t, SAFE_CELL_LIMIT / 64> safeCells_{};  // one bit a global index
};

}  // namespace ludo::rules
