/*
 * Chooses the size of a new texture from the largest one made, and clamps sizes to a limit.
 */
#include "platform/sdl/TextureSizing.h"

#include <algorithm>
#include <cmath>

namespace platform {

PixelSize SizeToMake(PixelSize need, PixelSize largest) {
    if (largest.width <= 0 || largest.height <= 0 || need.width <= 0 || need.height <= 0)
        return need;
    // The tighter side sets one factor for both, which keeps the shape: 110x110 needed over
    // 100x100 gives 1.189 * 0.909 = 1.081, so 119x119.
    const double ratio = std::min(static_cast<double>(largest.width) / need.width,
                                  static_cast<double>(largest.height) / need.height);
    const double grow = QUARTER_OCTAVE * ratio;
    if (grow <= 1.0) return need;
    return {static_cast<int>(std::ceil(need.width * grow)),
            static_cast<int>(std::ceil(need.height * grow))};
}

PixelSize Limited(PixelSize size, PixelSize limit) {
    // Both sides of the limit must be at least 1, as std::clamp requires.
    return {std::clamp(size.width, 1, limit.width), std::clamp(size.height, 1, limit.height)};
}

}  // namespace platform
