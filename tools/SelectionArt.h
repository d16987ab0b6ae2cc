#pragma once

#include <string>

#include "tools/Palette.h"

namespace ludo {

// A colour swatch of the selection screen: a white pawn on a raised disc of the seat colour.
// Drawn RING_PIXELS square, the size of its ring.
std::string SwatchSvg(Rgb color);

// The play button: a raised white disc the screen tints (2 units), and over it the white
// burst ring with the play triangle (1.7 units) that spins and pulses. Both square.
constexpr double PLAY_BACKGROUND_PIXELS = 200;
constexpr double PLAY_BUTTON_PIXELS = 170;
std::string PlayBackgroundSvg();
std::string PlayButtonSvg();

}  // namespace ludo
