#pragma once

#include <string>

#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// One die at `at` (local to `parent`): the root carries the GameDice and the square click
// area; child "Image" shows the face, child "Icon" the open pips at their resting scale 0.6,
// child "Glow" the frame that marks the die whose turn it is, behind the face, and child
// "Name" the name of its player beside it, toward the middle of the board (a die left of the
// middle has its name at its right). The last two show while the die is its player's turn.
platform::ObjectRef BuildDie(platform::Scene& scene, platform::TweenSystem& tweens,
                             platform::ObjectRef parent, std::string name, platform::Vec3 at);

}  // namespace ludo
