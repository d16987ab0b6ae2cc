/*
 * Keeps objects placed relative to a canvas whose scale follows the view. Anchor and Stretch
 * record an object and place it at once with the current canvas size; Apply recomputes scale and
 * size first, then places every recorded object again. Objects that are gone are skipped.
 */
#include "platform/widgets/UiLayout.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace platform {

void UiLayout::Anchor(ObjectRef object, Vec2 anchor, Vec2 offset) {
    anchored_.push_back({object, anchor, offset});
    Place(anchored_.back());
}

void UiLayout::Stretch(ObjectRef object) {
    stretched_.push_back(object);
    Cover(object);
}

void UiLayout::Apply(Vec2 viewSize) {
    scale_ = viewSize.x > 0.0f ? std::min(1.0f, viewSize.x / referenceWidth_) : 1.0f;
    // With a reference width of 800, a 400 by 600 view gives scale 0.5 and a canvas of 800 by
    // 1200.
    canvasSize_ = {viewSize.x / scale_, viewSize.y / scale_};
    if (SceneObject* canvas = canvas_.Get()) canvas->localScale = {scale_, scale_};
    for (const Anchored& anchored : anchored_) Place(anchored);
    for (const ObjectRef stretched : stretched_) Cover(stretched);
}

void UiLayout::Place(const Anchored& anchored) const {
    SceneObject* object = anchored.object.Get();
    if (!object) return;
    // Anchor 0.5 is the canvas centre; anchor 1 on a width of 800 with offset -20 gives 380.
    object->localPosition.x = (anchored.anchor.x - 0.5f) * canvasSize_.x + anchored.offset.x;
    object->localPosition.y = (anchored.anchor.y - 0.5f) * canvasSize_.y + anchored.offset.y;
}

void UiLayout::Cover(ObjectRef stretched) const {
    SceneObject* object = stretched.Get();
    if (!object) return;
    if (object->sprite) object->sprite->size = canvasSize_;
    const float x = 0.5f * canvasSize_.x;
    const float y = 0.5f * canvasSize_.y;
    ClickArea& area = object->clickArea ? *object->clickArea : object->clickArea.emplace();
    area.shape = ClickArea::Shape::Polygon;
    area.points = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

}  // namespace platform
