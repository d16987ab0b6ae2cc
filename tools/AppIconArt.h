#pragma once

#include <string>

#include "core/Palette.h"

namespace ludo {

// The program's icon for desktops and launchers: a small board in the seats' bright colours,
// four yards round the cross of the track and the four home triangles meeting in the middle,
// on a rounded light tile. Square, ICON_TILE_PIXELS a side.
constexpr int ICON_TILE_PIXELS = 256;
std::string AppIconSvg();

}  // namespace ludo
