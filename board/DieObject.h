#pragma once

#include <string>

#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// One die at `at` (local to `parent`): the root carries the GameDice and the square click
// area; child "Image" shows the face, child "Icon" the crown at its resting scale 0.6.
platform::ObjectRef BuildDie(platform::Scene& scene, platform::TweenSystem& tweens,
                             platform::ObjectRef parent, std::string name, platform::Vec3 at);

}  // namespace ludo
