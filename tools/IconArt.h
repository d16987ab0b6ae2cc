#pragma once

#include <string>

#include "tools/ColorMath.h"

namespace ludo {

// The icons of the buttons and toggles: flat glyphs in one colour, square, the glyph about
// seven tenths of the picture. Drawn in a theme's text colour they read on its buttons and
// panels, and on a toggle's accent wash.
enum class Icon {
    Home,
    Settings,
    Close,
    SoundOn,
    SoundOff,
    Star,
    Shield,
    People,
    Robot,
    Sun,
    Moon,
    Play,
    Chart,
    Resume
};

constexpr int ICON_PICTURE_PIXELS = 100;
std::string IconSvg(Icon icon, Rgb ink);

}  // namespace ludo
