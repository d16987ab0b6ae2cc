#pragma once

#include <string>

#include "tools/ColorMath.h"
#include "tools/SeatMarks.h"

namespace ludo {

// A colour swatch of the selection screen: a white pawn on a raised token of the colour, in
// the shape of its mark. Drawn RING_PIXELS square, the size of its ring.
std::string SwatchSvg(Rgb color, SeatMark mark);

// The play button: a raised white disc the screen tints (2 units), over it the white burst
// ring (1.7 units) that spins and pulses, which looks the same whichever way it has turned,
// and over both the play triangle, which stays still and points right. All square.
constexpr double PLAY_BACKGROUND_PIXELS = 200;
constexpr double PLAY_BUTTON_PIXELS = 170;
std::string PlayBackgroundSvg();
std::string PlayButtonSvg();
std::string PlayArrowSvg();

// The plate under the logo, 3 : 1.
constexpr double LOGO_PLATE_WIDTH = 420;
constexpr double LOGO_PLATE_HEIGHT = 140;
std::string LogoPlateSvg();

}  // namespace ludo
