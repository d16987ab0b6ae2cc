#pragma once

namespace ludo {

// The traditional board in board units, the one definition of its measures: a GRID_SIZE x
// GRID_SIZE grid of squares CELL_PITCH apart, centred on the board-setup object's origin, with
// each seat's yard filling a YARD_SIZE x YARD_SIZE corner. Its cells, seats and routes are
// counted in core/rules/BoardCells.h.
inline constexpr int GRID_SIZE = 15;
inline constexpr double CELL_PITCH = 0.36;
inline constexpr double BOARD_SIZE = GRID_SIZE * CELL_PITCH;
inline constexpr int YARD_SIZE = 6;
// How far a yard's centre lies from the board's centre, on each axis.
inline constexpr double YARD_CENTRE = (GRID_SIZE - YARD_SIZE) / 2.0 * CELL_PITCH;

}  // namespace ludo
