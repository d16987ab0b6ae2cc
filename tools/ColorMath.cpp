/*
 * Colour helpers for the drawing code: text form, blending and contrast, each computed from its
 * arguments alone.
 */
#include "tools/ColorMath.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/Luminance.h"

namespace ludo {

std::string Hex(Rgb color) {
    const std::array<char, 6> digits = HexDigits(color);
    return "#" + std::string(digits.begin(), digits.end());
}

double RelativeLuminance(Rgb color) {
    return platform::RelativeLuminance(color.r, color.g, color.b);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Dividing the lighter by the darker makes the argument order irrelevant; black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Mix(Rgb from, Rgb to, double share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        // The difference is a signed int, so darkening works: 200 to 100 at 0.25 gives 175.
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace ludo
