#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Scene;
class SceneObject;

// The slots a scene keeps its objects in. A slot's generation changes when its object is
// destroyed, so a reference carrying the old one reads as empty. Apart from Scene, so that
// ObjectRef follows a reference without knowing the scene.
struct ObjectSlots {
    struct Slot {
        std::unique_ptr<SceneObject> object;
        std::uint32_t generation = 1;
    };

    SceneObject* Find(std::uint32_t index, std::uint32_t generation) const {
        if (index >= slots.size()) return nullptr;
        const Slot& slot = slots[index];
        return slot.generation == generation ? slot.object.get() : nullptr;
    }

    Scene& scene;
    std::vector<Slot> slots;
};

}  // namespace platform
