#pragma once

#include <array>
#include <string>

#include "core/GameTypes.h"
#include "tools/ColorMath.h"
#include "tools/SeatMarks.h"

namespace ludo {

// The colours of one board picture.
// Every cell a piece can stand on is light (the track, the tints of the entry cells, home
// columns and triangles, the yard spots), so the pieces' deep bodies stand out on all of them.
struct BoardStyle {
    std::array<Rgb, 4> seatColors;  // seat 1 to 4: its yard
    std::array<Rgb, 4> pathColors;  // its entry cell, home column and triangle: a tint
    std::array<Rgb, 4> spotColors;  // its yard spots, a lighter tint
    std::array<Rgb, 4> inks;        // its mark, arrow, entry star and spot rings: deep
    std::array<SeatMark, 4> marks;  // the shape of its colour
    Rgb base;                       // behind the cells: the grid lines and the board's rim
    Rgb tile;                       // a plain track cell
    Rgb star;                       // the star of a star cell
    Rgb panel;                      // the inner panel of a yard, and the hub of the centre
    double shadowOpacity = 0.0;
};

// Seat k + 1 in the theme's colour (c + k) mod 4, c being the user's colour.
BoardStyle MakeBoardStyle(GameTheme theme, PlayerColor userColor);

// The board picture: the 15 x 15 cells edge to edge, one pixel a hundredth of a board unit.
constexpr int BOARD_PICTURE_PIXELS = 540;
std::string BoardSvg(const BoardStyle& style);

}  // namespace ludo
