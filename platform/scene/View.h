#pragma once

#include "platform/scene/Math.h"

namespace platform {

// The part of the world that fills a picture of `width` x `height` pixels: a rectangle
// `unitsHigh` tall around `centre`, as wide as the picture's shape makes it. World y points up,
// pixel y down.
struct View {
    Vec2 centre{};
    float unitsHigh = 10.0f;

    float PixelsPerUnit(int height) const { return static_cast<float>(height) / unitsHigh; }
    float UnitsWide(int width, int height) const {
        return height > 0 ? unitsHigh * static_cast<float>(width) / static_cast<float>(height) : 0.0f;
    }
    Vec2 PixelToWorld(Vec2 pixel, int width, int height) const {
        const float perUnit = PixelsPerUnit(height);
        return {centre.x + (pixel.x - 0.5f * static_cast<float>(width)) / perUnit,
                centre.y - (pixel.y - 0.5f * static_cast<float>(height)) / perUnit};
    }
    Vec2 WorldToPixel(Vec2 world, int width, int height) const {
        const float perUnit = PixelsPerUnit(height);
        return {0.5f * static_cast<float>(width) + (world.x - centre.x) * perUnit,
                0.5f * static_cast<float>(height) - (world.y - centre.y) * perUnit};
    }
};

}  // namespace platform
