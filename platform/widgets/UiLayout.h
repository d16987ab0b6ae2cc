#pragma once

#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

// Keeps the screens in place on every screen shape. The canvas (the root of every screen)
// stands at the centre of the view; on screens narrower than the reference width it is
// shrunk evenly, as the board is, so everything keeps its proportions. Anchored objects hold
// a point of the view (0, 0 its lower left corner, 1, 1 its upper right) plus an offset in
// canvas units; their parents stand at the canvas origin, unscaled.
class UiLayout {
public:
    UiLayout(ObjectRef canvas, float referenceWidth)
        : canvas_(canvas), referenceWidth_(referenceWidth) {}

    void Anchor(ObjectRef object, Vec2 anchor, Vec2 offset);
    // Makes the object, centred at the canvas origin, cover the whole view: its sprite and its
    // click area (a rectangle) take the view's size at every Apply. For full-screen dimmers.
    void Stretch(ObjectRef object);
    // Lays out every screen for a view of that size in world units: at start and whenever the
    // screen changes shape, never per frame.
    void Apply(Vec2 viewSize);

    float CanvasScale() const { return scale_; }
    // The view in canvas units.
    Vec2 CanvasSize() const { return canvasSize_; }

private:
    struct Anchored {
        ObjectRef object;
        Vec2 anchor;
        Vec2 offset;
    };
    void Place(const Anchored& anchored) const;
    void Cover(ObjectRef stretched) const;

    ObjectRef canvas_;
    float referenceWidth_;
    float scale_ = 1.0f;
    Vec2 canvasSize_{};
    std::vector<Anchored> anchored_;
    std::vector<ObjectRef> stretched_;
};

}  // namespace platform
