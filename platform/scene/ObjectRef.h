#pragma once

#include <cstdint>

#include "platform/scene/ObjectSlots.h"

namespace platform {

// A reference to a scene object that cannot dangle: it carries the slot's generation, so once
// the object is destroyed the reference reads as empty.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const ObjectSlots* slots, std::uint32_t index, std::uint32_t generation)
        : slots_(slots), index_(index), generation_(generation) {}

    // The object, or nullptr when the reference is empty or the object was destroyed.
    SceneObject* Get() const { return slots_ ? slots_->Find(index_, generation_) : nullptr; }
    SceneObject* operator->() const { return Get(); }  // callers check the reference first
    SceneObject& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    Scene* GetScene() const { return slots_ ? &slots_->scene : nullptr; }
    std::uint32_t Index() const { return index_; }
    std::uint32_t Generation() const { return generation_; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.slots_ == b.slots_ && a.index_ == b.index_ && a.generation_ == b.generation_;
    }

private:
    const ObjectSlots* slots_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
