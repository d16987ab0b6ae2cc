#pragma once

#include <string>
#include <string_view>

#include "core/DrawLayer.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"

namespace ludo {

// How a picture is drawn: which asset, on which layer, at which place in it, how big.
struct SpriteLook {
    std::string_view sprite;  // asset path without extension
    DrawLayer layer = DrawLayer::Board;
    int orderInLayer = 0;
    platform::Vec2 size{1.0f, 1.0f};  // local units
};

// A new object under `parent` that draws one picture.
platform::ObjectRef CreateSpriteObject(platform::Scene& scene, platform::ObjectRef parent,
                                       std::string name, const SpriteLook& look);

}  // namespace ludo
