#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/ObjectSlots.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Sprite.h"

namespace platform {

// Owns every scene object in generation-checked slots and the sprite table.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new object as the last child of `parent` (top level when empty). Throws
    // std::invalid_argument for a parent that is destroyed or of another scene.
    ObjectRef Create(std::string name, ObjectRef parent = {});
    // Deep copy of `original` and its descendants, components cloned with every reference
    // into the copied subtree remapped to the copy. The copy is placed under `parent`, keeping
    // the original's local values. Throws std::invalid_argument for a destroyed original.
    ObjectRef Copy(ObjectRef original, ObjectRef parent = {});
    // Destroys the object and all its descendants; references to them read as empty after,
    // already while their components are destroyed. An empty reference does nothing.
    void Destroy(ObjectRef object);

    SceneObject* Get(ObjectRef ref) const { return ref.GetScene() == this ? ref.Get() : nullptr; }
    // Top-level objects, in creation order.
    const std::vector<ObjectRef>& Roots() const { return roots_; }
    std::size_t ObjectCount() const { return liveCount_; }

    // Sprites live as long as the scene; the same path gives the same sprite.
    const Sprite* LoadSprite(std::string_view path);

    // Every object that is active in the hierarchy, parents before children, siblings in
    // order: the order objects draw in within one layer and order in layer.
    template <class Visit>
    void VisitActive(Visit&& visit) const {
        for (const ObjectRef& root : roots_) VisitActive(*root, visit);
    }
    // Where an object draws: the layer and order in layer of its sprite or, without one, of
    // its text; objects that draw nothing come below every layer.
    struct DrawRank {
        int layer;
        int order;
        friend auto operator<=>(const DrawRank&, const DrawRank&) = default;
    };
    DrawRank RankOf(const SceneObject& object) const;

    // The enabled click area of an active object under `worldPoint` that draws on top (highest
    // rank, then later in VisitActive order); of two at one rank that both ask for it, the one
    // whose centre is nearer (ClickArea::nearestCentreWins). Empty when none.
    ObjectRef HitTest(Vec2 worldPoint) const;
    // HitTest, then OnClick on every component of the object hit. Returns what was hit.
    ObjectRef Click(Vec2 worldPoint);

private:
    friend class SceneObject;
    ObjectRef Allocate(std::string name);
    void Adopt(SceneObject& object, ObjectRef parent);
    void DetachFromParent(SceneObject& object);
    SceneObject& Checked(ObjectRef ref, const std::string& what) const;
    void CheckParent(ObjectRef parent, const std::string& what) const;
    template <class Visit>
    static void VisitActive(const SceneObject& object, Visit& visit) {
        if (!object.ActiveSelf()) return;
        visit(object);
        for (const ObjectRef& child : object.Children())
            if (const SceneObject* c = child.Get()) VisitActive(*c, visit);
    }

    ObjectSlots objects_{*this, {}};
    std::vector<std::uint32_t> freeSlots_;
    std::vector<ObjectRef> roots_;
    std::size_t liveCount_ = 0;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace platform
