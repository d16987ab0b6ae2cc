#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sprite.h"

namespace ludo {

// A rank badge on the board at one seat: a background tinted in the finished player's colour
// and the picture of the rank. Both references are objects that carry a sprite renderer.
class GenericWinElement final : public platform::Component {
public:
    platform::ObjectRef winRankBackgroundRenderer;
    platform::ObjectRef winRankRenderer;

    void SetColorAndSprite(platform::Color _col, const platform::Sprite* _sprite);

    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;
};

}  // namespace ludo
