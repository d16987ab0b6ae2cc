#pragma once

#include <cstdint>

namespace platform {

// How light an sRGB colour of 8-bit channels is to the eye, 0 for black to 1 for white: its
// relative luminance as WCAG defines it.
double RelativeLuminance(std::uint8_t r, std::uint8_t g, std::uint8_t b);
// The 8-bit sRGB grey of that luminance: as light as the colour looks.
std::uint8_t GreyOf(double luminance);

}  // namespace platform
