#pragma once

#include <string>

#include "core/Palette.h"

namespace ludo {

// "#RRGGBB".
std::string Hex(Rgb color);
// `share` of the way from `from` to `to`, 0 to 1.
Rgb Mix(Rgb from, Rgb to, double share);

// How light a colour is to the eye, 0 for black to 1 for white: the relative luminance of its
// sRGB channels, as WCAG defines it.
double RelativeLuminance(Rgb color);
// WCAG's contrast ratio of two colours, 1 to 21: at least 3 for a graphic to read, 4.5 for
// text.
double ContrastRatio(Rgb a, Rgb b);

}  // namespace ludo
