#include "tools/BoardGeometry.h"

namespace ludo::geometry {

namespace {

using rules::CELLS_PER_SEAT_ARM;
using rules::EntryCell;
using rules::HOME_CELLS_PER_SEAT;
using rules::TRACK_CELLS;

constexpr int MIDDLE = GRID_SIZE / 2;

// Seat 1's stretch of the track, from its entry cell up to the next seat's: up column 6, round
// the corner of the centre, west along row 8 and up the outer edge.
// clang-format off
constexpr std::array<Square, CELLS_PER_SEAT_ARM> SEAT_ONE_ARM{{
    {6, 13}, {6, 12}, {6, 11}, {6, 10}, {6, 9},
    {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8},
    {0, 7}, {0, 6}}};
// clang-format on
// Seat 1's home column runs up the middle column from the bottom edge; its final cell is the
// square of the centre on its side, inside seat 1's triangle.
constexpr Square SeatOneHomeSquare(int j) { return {MIDDLE, GRID_SIZE - 2 - j}; }


int SeatOfHomeCell(int global) { return (global - TRACK_CELLS) / HOME_CELLS_PER_SEAT + 1; }

}  // namespace

platform::Vec2 SquareCentre(Square square) {
    // Rounded once from double, so the files hold the short decimals of the grid.
    return {static_cast<float>((square.col - MIDDLE) * CELL_PITCH),
            static_cast<float>((MIDDLE - square.row) * CELL_PITCH)};
}

Square TurnToSeat(Square square, int seat) {
    for (int turn = 1; turn < seat; ++turn) square = {GRID_SIZE - 1 - square.row, square.col};
    return square;
}

platform::Vec2 TurnToSeat(platform::Vec2 point, int seat) {
    for (int turn = 1; turn < seat; ++turn) point = {point.y, -point.x};
    return point;
}

int LastTrackCell(int seat) { return (EntryCell(seat) + TRACK_CELLS - 2) % TRACK_CELLS; }

CellRole RoleOfCell(int global) {
    using Kind = CellRole::Kind;
    if (global >= TRACK_CELLS) {
        const bool final = (global - TRACK_CELLS) % HOME_CELLS_PER_SEAT == HOME_CELLS_PER_SEAT - 1;
        return {final ? Kind::Final : Kind::HomeColumn, SeatOfHomeCell(global)};
    }
    const int step = global % CELLS_PER_SEAT_ARM;
    if (step == 0) return {Kind::Entry, global / CELLS_PER_SEAT_ARM + 1};
    if (step == rules::STAR_STEP) return {Kind::Star, 0};
    return {Kind::Track, 0};
}

Square SquareOfCell(int global) {
    if (global < TRACK_CELLS) {
        const int seat = global / CELLS_PER_SEAT_ARM + 1;
        return TurnToSeat(SEAT_ONE_ARM[global % CELLS_PER_SEAT_ARM], seat);
    }
    const int j = (global - TRACK_CELLS) % HOME_CELLS_PER_SEAT;
    return TurnToSeat(SeatOneHomeSquare(j), SeatOfHomeCell(global));
}

platform::Vec2 CellPosition(int global) { return SquareCentre(SquareOfCell(global)); }

// Seat 1's yard is the bottom left corner.
platform::Vec2 YardCentre(int seat) {
    const auto centre = static_cast<float>(-YARD_CENTRE);
    return TurnToSeat(platform::Vec2{centre, centre}, seat);
}

std::array<platform::Vec2, rules::YARD_SPOTS> YardSpots(int seat) {
    // Piece 0 to 3: upper left, upper right, lower left, lower right, as seen from seat 1.
    const auto low = static_cast<float>(-YARD_CENTRE - YARD_SPOT_OFFSET);
    const auto high = static_cast<float>(-YARD_CENTRE + YARD_SPOT_OFFSET);
    const std::array<platform::Vec2, rules::YARD_SPOTS> seatOne{
        {{low, high}, {high, high}, {low, low}, {high, low}}};
    std::array<platform::Vec2, rules::YARD_SPOTS> spots{};
    for (int i = 0; i < rules::YARD_SPOTS; ++i) spots[i] = TurnToSeat(seatOne[i], seat);
    return spots;
}

MovablePositionsOnBoard BoardCells() {
    MovablePositionsOnBoard cells;
    cells.movablePositions.reserve(rules::CELL_COUNT);
    for (int global = 0; global < rules::CELL_COUNT; ++global)
        cells.movablePositions.emplace_back(CellPosition(global));
    return cells;
}

HomePositionsOnBoard SeatYard(int seat) {
    HomePositionsOnBoard yard;
    for (const platform::Vec2& spot : YardSpots(seat)) yard.homePositions.emplace_back(spot);
    return yard;
}

PlayerPath SeatRoute(int seat) {
    PlayerPath route;
    route.movablePositionIndex.reserve(rules::ROUTE_LENGTH);
    for (int local = 0; local < rules::ROUTE_LENGTH; ++local)
        route.movablePositionIndex.push_back(rules::RouteCell(seat, local));
    return route;
}

}  // namespace ludo::geometry
