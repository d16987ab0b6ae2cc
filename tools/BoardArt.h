#pragma once

#include <array>
#include <string>

#include "core/GameTypes.h"
#include "tools/Palette.h"

namespace ludo {

// The colours of one board picture.
struct BoardStyle {
    std::array<Rgb, 4> seatColors;  // seat 1 to 4: yard, entry cell, home column, triangle
    std::array<Rgb, 4> spotColors;  // the yard spots, a tint of the seat colour
    Rgb base;                       // behind the cells: the grid lines and the board's rim
    Rgb tile;                       // a plain track cell
    Rgb star;                       // the star of a star cell
    Rgb entryStar;                  // the star of an entry cell, on its seat colour
    Rgb panel;                      // the inner panel of a yard, and the hub of the centre
    double shadowOpacity = 0.0;
};

// Seat k + 1 in the theme's colour (c + k) mod 4, c being the user's colour.
BoardStyle MakeBoardStyle(GameTheme theme, PlayerColor userColor);

// The board picture: the 15 x 15 cells edge to edge, one pixel a hundredth of a board unit.
constexpr int BOARD_PICTURE_PIXELS = 540;
std::string BoardSvg(const BoardStyle& style);

}  // namespace ludo
