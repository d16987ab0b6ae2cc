#pragma once

#include <array>

#include "board/BoardShape.h"
#include "core/PositionRecords.h"
#include "core/rules/BoardCells.h"
#include "platform/scene/Math.h"

namespace ludo {

// The traditional 15 x 15 board in board units: centred on the origin, y up. The one source of
// the position files and the board pictures, so the two always agree.
//
// Seats: 1 bottom left, 2 top left, 3 top right, 4 bottom right; pieces walk clockwise. Seat
// s + 1 is seat s turned a quarter clockwise about the centre.
namespace geometry {

// The grid's measures are the board's (board/BoardShape.h), its cells, seats and routes the
// rules' count of them (core/rules/BoardCells.h). A yard's four spots sit on a 2 x 2 grid about
// the yard's centre, this far out on each axis.
constexpr double YARD_SPOT_OFFSET = CELL_PITCH;

// A square of the grid: column from the left, row from the top, both 0 to 14.
struct Square {
    int col = 0;
    int row = 0;
    friend bool operator==(const Square&, const Square&) = default;
};

// What a cell is to the game; `seat` is 0 for plain track and star cells.
struct CellRole {
    enum class Kind { Track, Entry, Star, HomeColumn, Final } kind = Kind::Track;
    int seat = 0;
};

platform::Vec2 SquareCentre(Square square);
// Turns a square of seat 1's quarter into the same square of `seat`'s quarter.
Square TurnToSeat(Square square, int seat);
platform::Vec2 TurnToSeat(platform::Vec2 point, int seat);

int LastTrackCell(int seat);  // the track cell before the seat's home column
CellRole RoleOfCell(int global);

// The square a cell lies on. A final cell has the square of the centre on its seat's side,
// inside that seat's triangle.
Square SquareOfCell(int global);
platform::Vec2 CellPosition(int global);

// The centre of the seat's 6 x 6 corner.
platform::Vec2 YardCentre(int seat);
std::array<platform::Vec2, rules::YARD_SPOTS> YardSpots(int seat);

// The records of the nine position files.
MovablePositionsOnBoard BoardCells();
HomePositionsOnBoard SeatYard(int seat);
PlayerPath SeatRoute(int seat);

}  // namespace geometry
}  // namespace ludo
