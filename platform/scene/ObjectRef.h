#pragma once

#include <cstdint>

namespace platform {

class Scene;
class SceneObject;

// A reference to a scene object that cannot dangle: it carries the slot's generation, so once
// the object is destroyed the reference reads as empty.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Scene* scene, std::uint32_t index, std::uint32_t generation)
        : scene_(scene), index_(index), generation_(generation) {}

    // The object, or nullptr when the reference is empty or the object was destroyed.
    SceneObject* Get() const;
    SceneObject* operator->() const { return Get(); }  // callers check the reference first
    SceneObject& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    Scene* GetScene() const { return scene_; }
    std::uint32_t Index() const { return index_; }
    std::uint32_t Generation() const { return generation_; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.scene_ == b.scene_ && a.index_ == b.index_ && a.generation_ == b.generation_;
    }

private:
    Scene* scene_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
