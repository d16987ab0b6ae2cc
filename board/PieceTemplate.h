#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// The template every piece of a match is copied from. Root "Piece" (transformToMove) carries
// the GamePiece and the circular click area; its child "Scale" (transformToScale) holds the
// "Shadow", "Color" and the hidden "PlusSign" images, all on the "PlayerNormal" layer.
platform::ObjectRef BuildPieceTemplate(platform::Scene& scene, platform::TweenSystem& tweens,
                                       platform::ObjectRef parent);

}  // namespace ludo
