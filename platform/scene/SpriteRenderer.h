#pragma once

#include "platform/scene/Math.h"
#include "platform/scene/SortingLayer.h"
#include "platform/scene/Sprite.h"

namespace platform {

// Draws a sprite at its object's world transform. Sprites are owned by the scene's asset table
// and outlive every renderer.
struct SpriteRenderer {
    const Sprite* sprite = nullptr;
    Color tint{};
    SortingLayer sortingLayer;
    int orderInLayer = 0;
    Vec2 size{1.0f, 1.0f};  // in local units, centred on the object
};

}  // namespace platform
