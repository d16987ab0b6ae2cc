/*
 * Evaluates the punch curve by finding the table segment that holds t and blending the fractions
 * at its two ends.
 */
#include "platform/tween/Easing.h"

#include <array>
#include <cstddef>

namespace platform {

namespace {

// The punch curve: (time, fraction) points with zero slope at each, smoothstep between.
constexpr std::array<float, 9> PUNCH_TIME{0.0f,      0.112586f, 0.312049f, 0.431634f, 0.552487f,
                                          0.654939f, 0.770987f, 0.883878f, 1.0f};
constexpr std::array<float, 9> PUNCH_FRACTION{0.0f,       0.997603f, -0.172062f,
                                              0.070307f,  -0.031418f, 0.00391f,
                                              -0.009818f, 0.001939f, 0.0f};

}  // namespace

float PunchCurve(float t) {
    // The search stops at the last segment; a t equal to a point's time takes the segment ending
    // there.
    std::size_t k = 1;
    while (k + 1 < PUNCH_TIME.size() && t > PUNCH_TIME[k]) ++k;
    const float a = PUNCH_FRACTION[k - 1];
    const float b = PUNCH_FRACTION[k];
    // At t = 0.056293, halfway to the first point, u is 0.5 and the result about 0.4988.
    const float u = (t - PUNCH_TIME[k - 1]) / (PUNCH_TIME[k] - PUNCH_TIME[k - 1]);
    return a + (b - a) * (3.0f * u * u - 2.0f * u * u * u);
}

}  // namespace platform
