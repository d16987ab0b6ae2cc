/*
 * Keeps a tree of objects in reusable slots, copies and destroys whole subtrees, and finds which
 * object a tap hits. Objects refer to each other by slot index and generation, so freeing a slot
 * empties the old references to it. Allocate fills a slot and Adopt links the object into its
 * parent's children or the top-level list; Create and Copy need both, and Destroy undoes both. The
 * order within those lists matters to HitTest, where a later object wins a tie, and Click passes
 * the hit on to the object's components.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace platform {

namespace {

// Original -> copy for one copied subtree, sorted by slot index.
class SubtreeMap final : public RefMap {
public:
    // Sorted by the original's slot index, which is unique within a subtree, so that Map can
    // search by halves.
    explicit SubtreeMap(std::vector<std::pair<ObjectRef, ObjectRef>> pairs) : pairs_(std::move(pairs)) {
        std::sort(pairs_.begin(), pairs_.end(),
                  [](const auto& a, const auto& b) { return a.first.Index() < b.first.Index(); });
    }

    ObjectRef Map(ObjectRef original) const override {
        const auto found = std::lower_bound(
            pairs_.begin(), pairs_.end(), original.Index(),
            [](const auto& pair, std::uint32_t index) { return pair.first.Index() < index; });
        // The whole reference is compared, not just the index: one with an older generation of the
        // same slot is not part of the subtree and comes back unchanged.
        if (found != pairs_.end() && found->first == original) return found->second;
        return original;
    }

private:
    std::vector<std::pair<ObjectRef, ObjectRef>> pairs_;
};

}  // namespace

Scene::Scene() = default;

// Destroy takes the root out of roots_, so the loop ends. Running it in the body means the slots
// and lists are still there while components are destroyed.
Scene::~Scene() {
    while (!roots_.empty()) Destroy(roots_.back());
}

SceneObject& Scene::Checked(ObjectRef ref, const std::string& what) const {
    if (ref.GetScene() != this) throw std::invalid_argument(what + " is in another scene");
    SceneObject* object = Get(ref);
    if (!object) throw std::invalid_argument(what + " was destroyed");
    return *object;
}

void Scene::CheckParent(ObjectRef parent, const std::string& what) const {
    // The test is on the scene, not on whether the object lives: a destroyed parent still names
    // its scene and so throws, instead of quietly making the object top level.
    if (parent.GetScene() != nullptr) Checked(parent, what);  // an empty ref means top level
}

// The new object is in no list yet; the caller must Adopt it, or neither a walk from the roots nor
// Destroy of a parent would reach it.
ObjectRef Scene::Allocate(std::string name) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(objects_.slots.size());
        objects_.slots.emplace_back();
    }
    // Taken only after the slots may have grown, since growing moves them and would leave an
    // earlier reference dangling.
    ObjectSlots::Slot& slot = objects_.slots[index];
    const ObjectRef ref(&objects_, index, slot.generation);
    slot.object = std::make_unique<SceneObject>(*this, ref, std::move(name));
    ++liveCount_;
    return ref;
}

void Scene::Adopt(SceneObject& object, ObjectRef parent) {
    object.parent_ = parent;
    std::vector<ObjectRef>& siblings = parent ? parent->children_ : roots_;
    siblings.push_back(object.self_);
}

void Scene::DetachFromParent(SceneObject& object) {
    std::vector<ObjectRef>& siblings = object.parent_ ? object.parent_->children_ : roots_;
    // The object must be in the list its parent_ points to: erasing at the end position, when find
    // fails, is undefined.
    siblings.erase(std::find(siblings.begin(), siblings.end(), object.self_));
    object.parent_ = {};
}

ObjectRef Scene::Create(std::string name, ObjectRef parent) {
    // Checked before a slot is taken, so a bad parent throws with the scene unchanged.
    CheckParent(parent, "Create of '" + name + "': the parent");
    const ObjectRef ref = Allocate(std::move(name));
    Adopt(*Get(ref), parent);
    return ref;
}

ObjectRef Scene::Copy(ObjectRef original, ObjectRef parent) {
    const SceneObject& source = Checked(original, "Copy: the original");
    CheckParent(parent, "Copy of '" + source.Name() + "': the parent");

    // Breadth first, so every parent is copied before its children.
    std::vector<std::pair<ObjectRef, ObjectRef>> pairs{{original, {}}};
    // By index, because the list grows while it is walked. It is complete before any copy is
    // linked in, so copying an object under itself or its own descendant does not go on copying
    // the copy.
    for (std::size_t i = 0; i < pairs.size(); ++i)
        for (const ObjectRef& child : pairs[i].first->children_) pairs.emplace_back(child, ObjectRef{});
    for (auto& [from, to] : pairs) {
        const SceneObject& a = *from;
        to = Allocate(a.name_);
        SceneObject& b = *to;
        b.localPosition = a.localPosition;
        b.localScale = a.localScale;
        b.localRotation = a.localRotation;
        b.active_ = a.active_;
        b.sprite = a.sprite;
        b.text = a.text;
        b.clickArea = a.clickArea;
    }
    const ObjectRef copy = pairs.front().second;
    Adopt(*copy, parent);
    // Built once every copy exists, so a component can map a reference to any object of the
    // subtree, including one copied after its owner.
    const SubtreeMap map(pairs);
    for (const auto& [from, to] : pairs) {
        // The root's copy already hangs under the requested parent. The others follow in the
        // originals' order, so siblings keep their order.
        if (from != original) Adopt(*to, map.Map(from->parent_));
    }
    // Cloning comes after all the linking: if a Clone throws, Destroy finds each copied object by
    // walking down from the root copy.
    try {
        for (const auto& [from, to] : pairs)
            for (const auto& component : from->components_) to->Attach(component->Clone(map));
    } catch (...) {
        Destroy(copy);  // no half-built copy stays behind
        throw;
    }
    return copy;
}

void Scene::Destroy(ObjectRef ref) {
    SceneObject* root = Get(ref);
    if (!root) return;
    DetachFromParent(*root);
    // Every reference into the subtree reads empty before any component is destroyed.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    auto take = [&](std::uint32_t index) {
        ObjectSlots::Slot& slot = objects_.slots[index];
        doomed.push_back(std::move(slot.object));
        // Moving on the generation is what empties old references: those made with 1 no longer
        // match once the slot holds 2. After 4294967295 the count wraps to 0 and is set to 1.
        if (++slot.generation == 0) slot.generation = 1;  // 0 is never a live generation
        freeSlots_.push_back(index);
        --liveCount_;
    };
    take(ref.Index());
    // doomed grows during the walk, but each object stays where it is on the heap, so its list of
    // children remains valid while take appends.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        for (const ObjectRef& child : doomed[i]->children_) take(child.Index());
    // Component destructors run only here, when the slots, the free list and the live count
    // already agree.
    doomed.clear();
}

const Sprite* Scene::LoadSprite(std::string_view path) {
    // One Sprite for each path, held by pointer, so the addresses handed out stay valid as the
    // list grows.
    for (const auto& sprite : sprites_)
        if (sprite->path == path) return sprite.get();
    sprites_.push_back(std::make_unique<Sprite>(Sprite{std::string(path)}));
    return sprites_.back().get();
}

Scene::DrawRank Scene::RankOf(const SceneObject& object) const {
    if (object.sprite) return {object.sprite->sortingLayer.Place(), object.sprite->orderInLayer};
    if (object.text) return {object.text->sortingLayer.Place(), object.text->orderInLayer};
    // An object that draws nothing gets the lowest layer place there is, so its click area yields
    // to drawn objects on higher layers.
    return {INT_MIN, 0};
}

ObjectRef Scene::HitTest(Vec2 worldPoint) const {
    const SceneObject* best = nullptr;
    DrawRank bestRank{};
    float bestDistance = 0.0f;  // of best's centre, squared, when it competes by distance
    VisitActive([&](const SceneObject& object) {
        const std::optional<ClickArea>& area = object.clickArea;
        if (!area || !area->enabled) return;
        if (!area->Contains(object.WorldToLocal(worldPoint))) return;
        const DrawRank rank = RankOf(object);
        const Vec2 centre = object.LocalToWorld(area->offset);
        const float dx = centre.x - worldPoint.x;
        const float dy = centre.y - worldPoint.y;
        // Left squared: only the order of distances matters, so no root is needed.
        const float distance = dx * dx + dy * dy;
        // Later in visiting order draws on top of an equal rank, so it wins ties, unless both
        // compete by distance and it stands farther.
        const bool farther = best && best->clickArea->nearestCentreWins &&
                             area->nearestCentreWins && distance > bestDistance;
        // Take two areas of equal rank, the first at squared distance 0.04 and the later one at
        // 0.09. If both have nearestCentreWins, the later is farther and the first stays; if
        // either lacks it, the later one wins.
        if (!best || rank > bestRank || (rank == bestRank && !farther)) {
            best = &object;
            bestRank = rank;
            bestDistance = distance;
        }
    });
    return best ? best->self_ : ObjectRef{};
}

ObjectRef Scene::Click(Vec2 worldPoint) {
    const ObjectRef hit = HitTest(worldPoint);
    // A handler may add components or destroy the object: look it up again every time.
    for (std::size_t i = 0;; ++i) {
        SceneObject* object = Get(hit);
        // The size is read afresh each round, so a component added by a handler gets this click
        // too, and the loop stops once the object is gone. The returned reference may then read
        // empty.
        if (!object || i >= object->components_.size()) break;
        object->components_[i]->OnClick();
    }
    return hit;
}

}  // namespace platform
