#pragma once

#include <string>

#include "tools/Palette.h"

namespace ludo {

// The piece pictures: a pawn in a seat colour, the shadow under it and the plus sign that
// marks a piece to choose. All square; a piece fills one cell.
constexpr int PIECE_PICTURE_PIXELS = 100;
std::string PieceSvg(Rgb color);
std::string PieceShadowSvg();
std::string PlusSignSvg();

}  // namespace ludo
