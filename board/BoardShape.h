#pragma once

#include "core/Piece.h"

namespace ludo {

// The traditional board that the position files describe, in board units: a 15 x 15 grid of
// cells CELL_PITCH apart, centred on the board-setup object's origin.
inline constexpr int GRID_SIZE = 15;
inline constexpr double CELL_PITCH = 0.36;
inline constexpr double BOARD_SIZE = GRID_SIZE * CELL_PITCH;

// Four seats, each with four yard spots and a route of one entry per local index. A route's
// first TRACK_STEPS entries walk the shared track, a loop of TRACK_CELLS cells, from the
// seat's entry cell; the rest are the seat's own home column and final cell.
inline constexpr int SEATS = 4;
inline constexpr int YARD_SPOTS = 4;
inline constexpr int ROUTE_LENGTH = Piece::kFinish + 1;
inline constexpr int TRACK_CELLS = 52;
inline constexpr int TRACK_STEPS = TRACK_CELLS - 1;

}  // namespace ludo
