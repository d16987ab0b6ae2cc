#pragma once

namespace platform {

// The size in pixels a texture was rasterised for.
struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// How many textures one picture or text gets. A draw uses the smallest texture made at least
// its size, scaled down with linear filtering, so a shrinking tween (a die's roll, a piece that
// shares a cell) makes none. When none is big enough, the new one is the draw's own size but
// at least a quarter octave above the largest made so far, so a growing tween makes one per
// quarter octave at most, never one per frame. Prewarm asks for a close fit instead: a
// texture no more than a quarter octave above the size it will draw at, so a resting picture
// stays crisp after the screen shrinks.
inline constexpr double QUARTER_OCTAVE = 1.189207115002721;  // 2^(1/4)

inline bool Covers(PixelSize texture, PixelSize need) {
    return texture.width >= need.width && texture.height >= need.height;
}

inline bool FitsClosely(PixelSize texture, PixelSize need) {
    return Covers(texture, need) && texture.width <= need.width * QUARTER_OCTAVE &&
           texture.height <= need.height * QUARTER_OCTAVE;
}

// The size to make for `need` when no texture covers it; `largest` is empty when there is none.
PixelSize SizeToMake(PixelSize need, PixelSize largest);

// `size` no larger than `limit` in either direction, keeping at least one pixel.
PixelSize Limited(PixelSize size, PixelSize limit);

}  // namespace platform
