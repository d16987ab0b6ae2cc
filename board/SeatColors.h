#pragma once

#include <array>
#include <cstdint>

#include "core/GameTypes.h"

namespace ludo {

// An opaque colour, 8 bits a channel.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The seats' colours by `PlayerColor`: saturated on the light board, deeper on the dark one.
// The art is drawn in them and the screens tint with them.
inline constexpr std::array<Rgb, 4> BRIGHT_COLORS{
    {{0xFF, 0x5A, 0x5A}, {0x55, 0xE7, 0x56}, {0xFF, 0xD8, 0x5A}, {0x00, 0xC0, 0xFF}}};
inline constexpr std::array<Rgb, 4> DARK_COLORS{
    {{0xEA, 0x43, 0x35}, {0x34, 0xA8, 0x53}, {0xFB, 0xBC, 0x05}, {0x42, 0x85, 0xF4}}};

constexpr const std::array<Rgb, 4>& ThemeColors(GameTheme theme) {
    return theme == GameTheme::Dark ? DARK_COLORS : BRIGHT_COLORS;
}

// The same colours deepened, by `PlayerColor`: the bodies of the pieces, which stand at 3 : 1
// or more on every cell of the board and inside their white rims, and the marks, arrows and
// stars the board draws in a seat's colour.
inline constexpr std::array<Rgb, 4> BRIGHT_INKS{
    {{0xA8, 0x0F, 0x0F}, {0x0E, 0x62, 0x0E}, {0x6A, 0x51, 0x00}, {0x1A, 0x48, 0xB4}}};
inline constexpr std::array<Rgb, 4> DARK_INKS{
    {{0xA5, 0x1D, 0x11}, {0x1E, 0x60, 0x30}, {0x6B, 0x50, 0x02}, {0x0B, 0x4D, 0xBB}}};

constexpr const std::array<Rgb, 4>& ThemeInks(GameTheme theme) {
    return theme == GameTheme::Dark ? DARK_INKS : BRIGHT_INKS;
}

// What the screens draw a seat in, on their panels (the swatches, the charts' bars, the badges,
// the play button's colour cycle): the deep colours on the bright theme's light panels, the
// dark theme's own on its dark ones.
constexpr const std::array<Rgb, 4>& ScreenColors(GameTheme theme) {
    return theme == GameTheme::Dark ? DARK_COLORS : BRIGHT_INKS;
}

}  // namespace ludo
