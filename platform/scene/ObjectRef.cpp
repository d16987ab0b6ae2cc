/*
 * Resolves a reference through its scene; without one, gives nullptr.
 */
#include "platform/scene/ObjectRef.h"

#include "platform/scene/Scene.h"

namespace platform {

SceneObject* ObjectRef::Get() const { return scene_ ? scene_->Get(*this) : nullptr; }

}  // namespace platform
