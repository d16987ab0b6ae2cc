/*
 * Fills the lookup tables of a match's routes, all in the constructor. The safe cells go into a
 * bit set first, because the pass over the routes asks IsSafeCell about each step. That pass then
 * gives each distinct cell a slot number, shared by every route step on that cell.
 */
#include "core/rules/MatchRoutes.h"

#include <algorithm>
#include <cassert>

#include "core/rules/BoardCells.h"

namespace ludo::rules {

namespace {

constexpr bool FitsTheTable(int cell) { return cell >= 0 && cell < MatchRoutes::SAFE_CELL_LIMIT; }

}  // namespace

static_assert(std::all_of(SAFE_CELLS.begin(), SAFE_CELLS.end(), FitsTheTable),
              "the board's safe cells fit the table of safe cells");

MatchRoutes::MatchRoutes(std::span<const PlayerPath> routes, std::span<const int> safeCells)
    : players_(static_cast<int>(routes.size())) {
    assert(routes.size() <= MAX_PLAYERS);
    for (const int cell : safeCells) {
        assert(cell < SAFE_CELL_LIMIT);
        if (cell < 0 || cell >= SAFE_CELL_LIMIT) continue;
        const auto index = static_cast<unsigned>(cell);
        // Cell 70 sets bit 6 of word 1, since 70 / 64 is 1 and 70 % 64 is 6.
        safeCells_[index / 64] |= std::uint64_t{1} << (index % 64);
    }
    // The cell of each slot so far, searched once per step while the routes are made.
    std::array<std::int32_t, MAX_SLOTS> slotCells{};
    int slots = 0;
    for (int player = 0; player < players_; ++player) {
        const std::vector<std::int32_t>& route = routes[player].movablePositionIndex;
        assert(route.size() >= ROUTE_LENGTH);
        for (int local = 0; local < ROUTE_LENGTH; ++local) {
            const std::int32_t cell = route[local];
            int slot = 0;
            while (slot < slots && slotCells[slot] != cell) ++slot;
            // The search ran off the end, so the cell is new and takes the next number; a cell met
            // before keeps its slot.
            if (slot == slots) slotCells[slots++] = cell;
            cells_[player][local] = cell;
            steps_[player][local] = {static_cast<std::uint8_t>(slot), IsSafeCell(cell)};
        }
    }
}

}  // namespace ludo::rules
