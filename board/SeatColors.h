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

}  // namespace ludo
