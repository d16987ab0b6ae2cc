/*
 * Works out world transforms from local values and maintains an object's place in the tree, its
 * child lookup and its components. Positions and point conversions go through one matrix composed
 * up the parent chain, while world scale and rotation combine the local values directly. Nothing
 * is cached, so a changed local value or parent shows in the next call. Scene does the actual
 * linking and unlinking when SetParent has accepted the new parent.
 */
#include "platform/scene/SceneObject.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "platform/scene/Scene.h"

namespace platform {

namespace {

// 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    // The product applies m first and then this map, which is why WorldMatrix puts the parent on
    // the left.
    Affine operator*(const Affine& m) const {
        return {a * m.a + c * m.b,       b * m.a + d * m.b,       a * m.c + c * m.d,
                b * m.c + d * m.d,       a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
};

// Translation, then rotation, then scale, as the object's local values say.
Affine LocalMatrix(const SceneObject& object) {
    const double radians = object.localRotation * std::numbers::pi / 180.0;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    const Vec2 s = object.localScale;
    // With scale (2, 1) and 90 degrees, the local point (1, 0) is stretched to (2, 0), then turned
    // to (0, 2), then moved.
    return {cos * s.x, sin * s.x, -sin * s.y, cos * s.y, object.localPosition.x,
            object.localPosition.y};
}

Affine WorldMatrix(const SceneObject& object) {
    const Affine local = LocalMatrix(object);
    if (const SceneObject* parent = object.Parent().Get()) return WorldMatrix(*parent) * local;
    return local;
}

}  // namespace

SceneObject::SceneObject(Scene& scene, ObjectRef self, std::string name)
    : scene_(&scene), self_(self), name_(std::move(name)) {}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_.Get())
        if (!o->active_) return false;
    return true;
}

void SceneObject::SetParent(ObjectRef parent) {
    // Setting the same parent again returns early and keeps the place among the siblings.
    if (parent == parent_) return;
    if (parent) {
        if (parent.GetScene() != scene_)
            throw std::invalid_argument("SetParent of '" + name_ + "': the parent is in another scene");
        // Starts at the new parent itself and climbs, so it meets this object exactly when the
        // move would close a loop. The checks come before detaching, so a refused move leaves the
        // tree as it was.
        for (const SceneObject* o = parent.Get(); o != nullptr; o = o->parent_.Get())
            if (o == this)
                throw std::invalid_argument("SetParent of '" + name_ + "': '" + parent->Name() +
                                            "' is the object itself or one of its descendants");
    } else if (parent.GetScene() != nullptr) {
        throw std::invalid_argument("SetParent of '" + name_ + "': the parent was destroyed");
    }
    scene_->DetachFromParent(*this);
    scene_->Adopt(*this, parent);
}

ObjectRef SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    ObjectRef found;
    while (true) {
        // For "Background/Checkmark" the slash is at 10, leaving "Checkmark" for the next round.
        // There is no going back: if the first "Background" lacks that child, a second one is not
        // tried.
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        found = {};
        for (const ObjectRef& child : at->children_)
            if (child->name_ == step) {
                found = child;
                break;
            }
        if (!found) return {};
        if (slash == std::string_view::npos) return found;
        path.remove_prefix(slash + 1);
        at = found.Get();
    }
}

Vec2 SceneObject::WorldPosition() const {
    const Affine world = WorldMatrix(*this);
    return {static_cast<float>(world.tx), static_cast<float>(world.ty)};
}

Vec2 SceneObject::WorldScale() const {
    // Multiplied axis by axis; rotations along the chain play no part.
    Vec2 scale = localScale;
    for (const SceneObject* o = parent_.Get(); o != nullptr; o = o->parent_.Get()) {
        scale.x *= o->localScale.x;
        scale.y *= o->localScale.y;
    }
    return scale;
}

float SceneObject::WorldRotation() const {
    float degrees = localRotation;
    for (const SceneObject* o = parent_.Get(); o != nullptr; o = o->parent_.Get())
        degrees += o->localRotation;
    // The sum is not wrapped: 270 under 180 gives 450.
    return degrees;
}

Vec2 SceneObject::LocalToWorld(Vec2 local) const {
    const Affine m = WorldMatrix(*this);
    return {static_cast<float>(m.a * local.x + m.c * local.y + m.tx),
            static_cast<float>(m.b * local.x + m.d * local.y + m.ty)};
}

Vec2 SceneObject::WorldToLocal(Vec2 world) const {
    const Affine m = WorldMatrix(*this);
    const double det = m.a * m.d - m.b * m.c;
    // A zero scale anywhere up the chain leaves no inverse. ClickArea::Contains finds the infinite
    // point outside any finite shape, so such an object cannot be hit.
    if (det == 0.0 || !std::isfinite(det)) {
        constexpr float far = std::numeric_limits<float>::infinity();
        return {far, far};
    }
    const double x = world.x - m.tx;
    const double y = world.y - m.ty;
    return {static_cast<float>((m.d * x - m.c * y) / det),
            static_cast<float>((m.a * y - m.b * x) / det)};
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("Attach on '" + name_ + "': no component");
    // Owner() is still empty in the component's constructor. Setting it here also replaces an
    // owner that a clone took over from its original.
    component->owner_ = self_;
    components_.push_back(std::move(component));
}

}  // namespace platform
