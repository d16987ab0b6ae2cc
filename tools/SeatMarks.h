#pragma once

#include <string>

#include "core/GameTypes.h"
#include "tools/Svg.h"

namespace ludo {

// The shape a colour carries wherever it shows, so a seat is told apart without its colour: the
// outline of its pieces, the spots and the middle of its yard, its home column and its arrow,
// its colour swatch, its ranking row and its mark in the dice panel.
enum class SeatMark { Circle, Square, Triangle, Diamond };

// Red a circle, green a square, yellow a triangle, blue a diamond.
constexpr SeatMark MarkOf(PlayerColor color) { return static_cast<SeatMark>(color); }

// Path data of the mark's outline about `centre`, as large as a circle of `reach` holds it, its
// corners rounded. The four marks look alike in weight at the same reach.
std::string MarkPath(SeatMark mark, SvgPoint centre, double reach);

}  // namespace ludo
