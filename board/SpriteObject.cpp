/*
 * Makes a scene object that draws one picture: the object is created under its parent, given a
 * sprite renderer filled in from the look, and returned.
 */
#include "board/SpriteObject.h"

namespace ludo {

platform::ObjectRef CreateSpriteObject(platform::Scene& scene, platform::ObjectRef parent,
                                       std::string name, const SpriteLook& look) {
    platform::ObjectRef object = scene.Create(std::move(name), parent);
    platform::SpriteRenderer& renderer = object->sprite.emplace();
    renderer.sprite = scene.LoadSprite(look.sprite);
    renderer.sortingLayer = look.layer;
    renderer.orderInLayer = look.orderInLayer;
    renderer.size = look.size;
    return object;
}

}  // namespace ludo
