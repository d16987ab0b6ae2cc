#pragma once

#include <string>

#include "board/SeatColors.h"

namespace ludo {

inline constexpr Rgb BLACK{0x00, 0x00, 0x00};
inline constexpr Rgb WHITE{0xFF, 0xFF, 0xFF};

// "#RRGGBB".
std::string Hex(Rgb color);
// `share` of the way from `from` to `to`, 0 to 1.
Rgb Mix(Rgb from, Rgb to, double share);

}  // namespace ludo
