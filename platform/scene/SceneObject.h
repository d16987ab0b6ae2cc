#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ClickArea.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TextRenderer.h"

namespace platform {

// A node of the scene: local transform, parent, active flag, name, an optional sprite
// renderer and click area, and components. Created and destroyed only through Scene.
class SceneObject {
public:
    SceneObject(Scene& scene, ObjectRef self, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ObjectRef Self() const { return self_; }
    Scene& GetScene() const { return *scene_; }

    // Local transform: position (2D plus depth), scale, rotation about z in degrees.
    Vec3 localPosition{};
    Vec2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    ObjectRef Parent() const { return parent_; }
    // Re-parents keeping the local values (not the world placement), as the last child. An
    // empty ref detaches. Throws std::invalid_argument for a destroyed parent, one of another
    // scene, or the object itself or one of its descendants.
    void SetParent(ObjectRef parent);
    const std::vector<ObjectRef>& Children() const { return children_; }

    // Child lookup by a slash-separated path of names, e.g. "Background/Checkmark"; the first
    // child of each name, inactive ones included. Empty when any step is missing.
    ObjectRef Find(std::string_view path) const;

    // World transform, composed up the parent chain.
    Vec2 WorldPosition() const;
    Vec2 WorldScale() const;
    float WorldRotation() const;
    // A point of the object's local space in the world.
    Vec2 LocalToWorld(Vec2 local) const;
    // Inverse of the world transform (scale and rotation included); a point at infinity when
    // the object is scaled to nothing.
    Vec2 WorldToLocal(Vec2 world) const;

    std::optional<SpriteRenderer> sprite;
    std::optional<TextRenderer> text;
    std::optional<ClickArea> clickArea;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // On this object or, depth first, on one of its descendants.
    template <class T>
    T* GetComponentInChildren() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Takes the component and makes this object its owner. Throws on a null component.
    void Attach(std::unique_ptr<Component> component);

private:
    friend class Scene;
    Scene* scene_;
    ObjectRef self_;
    std::string name_;
    bool active_ = true;
    ObjectRef parent_;
    std::vector<ObjectRef> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (const ObjectRef& child : children_)
        if (child)
            if (T* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace platform
