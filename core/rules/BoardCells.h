#pragma once

#include <array>

namespace ludo::rules {

// The traditional board counted in cells: the one definition of its numbers. The rules read a
// match's routes and safe cells as they are handed in; these are what the shipped position
// files, their checks, the art and the authoring grid are made from. The grid's size and
// pitch in board units are the board's (board/BoardShape.h).
//
// Four seats, each with a yard of one spot per piece.
inline constexpr int SEATS = 4;
inline constexpr int YARD_SPOTS = 4;

// The track: a loop of TRACK_CELLS cells, globals 0 to 51 in walking order from seat 1's entry
// cell. Each seat's arm runs CELLS_PER_SEAT_ARM cells from its entry cell to the next seat's,
// with a star cell STAR_STEP past its entry.
inline constexpr int TRACK_CELLS = 52;
inline constexpr int CELLS_PER_SEAT_ARM = TRACK_CELLS / SEATS;
inline constexpr int STAR_STEP = 8;
// Then each seat's own cells: the five of its home column and its final cell.
inline constexpr int HOME_CELLS_PER_SEAT = 6;
inline constexpr int CELL_COUNT = TRACK_CELLS + SEATS * HOME_CELLS_PER_SEAT;

// A route, by local index: from the seat's entry cell TRACK_STEPS cells of the track (all but
// the one behind the entry), then the seat's own cells, the last of them the finish.
inline constexpr int TRACK_STEPS = TRACK_CELLS - 1;
inline constexpr int ROUTE_LENGTH = TRACK_STEPS + HOME_CELLS_PER_SEAT;
inline constexpr int FINISH = ROUTE_LENGTH - 1;  // the local index of the finish
inline constexpr int YARD = -1;                  // the local index of a piece in its yard

// Seat 1 to SEATS: the cell a piece enters as it leaves the yard, the seat's star, its own cell
// `j` (0 to 4 the home column from the track inwards, 5 the final cell), and the cell of each
// local index of its route.
constexpr int EntryCell(int seat) { return CELLS_PER_SEAT_ARM * (seat - 1); }
constexpr int StarCell(int seat) { return EntryCell(seat) + STAR_STEP; }
constexpr int HomeCell(int seat, int j) {
    return TRACK_CELLS + HOME_CELLS_PER_SEAT * (seat - 1) + j;
}
constexpr int RouteCell(int seat, int local) {
    return local < TRACK_STEPS ? (EntryCell(seat) + local) % TRACK_CELLS
                               : HomeCell(seat, local - TRACK_STEPS);
}

// The cells on which no piece is captured: each seat's entry cell and star, seat by seat.
inline constexpr std::array<int, 2 * SEATS> SAFE_CELLS = [] {
    std::array<int, 2 * SEATS> cells{};
    for (int seat = 1; seat <= SEATS; ++seat) {
        cells[2 * (seat - 1)] = EntryCell(seat);
        cells[2 * (seat - 1) + 1] = StarCell(seat);
    }
    return cells;
}();

}  // namespace ludo::rules
