#pragma once

#include <string>

#include "tools/ColorMath.h"
#include "tools/SeatMarks.h"

namespace ludo {

// The piece pictures: a token in the outline of its seat's mark, its body in the seat's deep
// colour inside a white rim and a dark edge, so it reads on every cell and on its own colour;
// the soft shadow under it; and the halo that marks a piece to choose. All square; a piece
// fills one cell, its halo a little more.
constexpr int PIECE_PICTURE_PIXELS = 100;
std::string PieceSvg(Rgb ink, SeatMark mark);
std::string PieceShadowSvg();
// Six arcs round the piece, outside it: the same after a sixth of a turn, so a spin of half a
// turn reads as a ring turning, and it hides nothing of the piece.
std::string OfferHaloSvg();

}  // namespace ludo
