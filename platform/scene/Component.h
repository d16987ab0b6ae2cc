#pragma once

#include <memory>

#include "platform/scene/ObjectRef.h"

namespace platform {

class RefMap;

// Behaviour attached to a scene object. Copying a template clones its components; a clone
// must send every reference it holds through the map, so references into the template
// point into the copy and references outside stay as they are.
class Component {
public:
    virtual ~Component() = default;

    virtual std::unique_ptr<Component> Clone(const RefMap& map) const = 0;
    virtual void OnClick() {}

    ObjectRef Owner() const { return owner_; }

private:
    friend class SceneObject;
    ObjectRef owner_;
};

// Old object -> copy, for the subtree being copied.
class RefMap {
public:
    virtual ~RefMap() = default;
    virtual ObjectRef Map(ObjectRef original) const = 0;
};

}  // namespace platform
