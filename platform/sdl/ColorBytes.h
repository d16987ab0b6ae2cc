#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/Math.h"

namespace platform {

// A colour channel of 0 to 1 as SDL's byte.
inline Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Color ToSdlColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace platform
