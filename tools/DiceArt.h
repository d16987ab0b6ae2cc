#pragma once

#include <string>

namespace ludo {

// The die: six faces and the blank one, all on the same white body with a grey edge, and the
// icon that sits on the blank face between rolls: open pips, which the die of a person whose
// turn it is pulses.
constexpr int DIE_PICTURE_PIXELS = 100;
std::string DieFaceSvg(int value);  // 1 to 6
std::string BlankDieSvg();
std::string DieIconSvg();
// The frame behind the die whose turn it is: white, for the screen to tint in the player's
// colour, reaching a little past the die on every side with a soft edge.
std::string TurnGlowSvg();

}  // namespace ludo
