/*
 * Decodes sRGB channels to linear light and weighs them into one luminance, and encodes a
 * luminance back into a grey byte.
 */
#include "platform/scene/Luminance.h"

#include <cmath>

namespace platform {

double RelativeLuminance(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so a grey keeps its own linear value.
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

std::uint8_t GreyOf(double luminance) {
    // Pure red has luminance 0.2126, which encodes to about 0.498 and becomes grey 127.
    const double s =
        luminance <= 0.0031308 ? 12.92 * luminance : 1.055 * std::pow(luminance, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(s * 255.0));
}

}  // namespace platform
