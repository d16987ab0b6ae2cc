#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/ShippedData.h"
#include "tools/ColorMath.h"

namespace ludo {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A shipped picture rasterised as the game does it, in 32-bit RGBA, as large as fits in
// width x height at the picture's own aspect; empty when it is missing or does not load.
inline Surface Rasterise(const std::string& path, int width, int height) {
    Surface none(nullptr, SDL_FreeSurface);
    const std::optional<std::string> text = testsupport::ReadShippedFile(path);
    if (!text) return none;
    SDL_RWops* source = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
    Surface loaded(IMG_LoadSizedSVG_RW(source, width, height), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!loaded) return none;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                   SDL_FreeSurface);
}

struct Pixel {
    int r, g, b, a;
};

inline Pixel At(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    const std::uint8_t* p = row + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

// Opaque and within the rasteriser's rounding of `color`.
inline bool Near(Pixel pixel, Rgb color) {
    constexpr int TOLERANCE = 4;  // per channel
    return pixel.a == 255 && std::abs(pixel.r - color.r) <= TOLERANCE &&
           std::abs(pixel.g - color.g) <= TOLERANCE && std::abs(pixel.b - color.b) <= TOLERANCE;
}

// 0 for black, 1 for white, as the eye weighs the channels.
inline double Lightness(int r, int g, int b) { return (0.3 * r + 0.59 * g + 0.11 * b) / 255.0; }

inline std::string Describe(Pixel pixel) {
    return "rgba(" + std::to_string(pixel.r) + "," + std::to_string(pixel.g) + "," +
           std::to_string(pixel.b) + "," + std::to_string(pixel.a) + ")";
}

}  // namespace ludo
