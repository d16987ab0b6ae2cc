#pragma once

#include <string>

#include "tools/Palette.h"

namespace ludo {

// The die: six faces and the blank one, all on the same white body with a grey edge, and the
// icon that sits on the blank face between rolls: open pips, which the die of a person whose
// turn it is pulses.
constexpr int DIE_PICTURE_PIXELS = 100;
// The edge round the body, the pips of a face, and the open pips of a die at rest.
inline constexpr Rgb DIE_OUTLINE{0x70, 0x78, 0x88};
inline constexpr Rgb DIE_PIP{0x2B, 0x2F, 0x3A};
inline constexpr Rgb RESTING_PIP{0x6C, 0x5C, 0xE7};
std::string DieFaceSvg(int value);  // 1 to 6
std::string BlankDieSvg();
std::string DieIconSvg();
// The frame behind the die whose turn it is: white, for the screen to tint in the player's
// colour, reaching a little past the die on every side with a soft edge.
std::string TurnGlowSvg();

}  // namespace ludo
