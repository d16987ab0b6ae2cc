/*
 * Paints a rank badge by writing to the sprites of two referenced scene objects, which must both
 * be bound before SetColorAndSprite runs, as it does not test them.
 */
#include "ui/GenericWinElement.h"

#include "platform/scene/SceneObject.h"

namespace ludo {

void GenericWinElement::SetColorAndSprite(platform::Color _col, const platform::Sprite* _sprite) {
    winRankBackgroundRenderer->sprite->tint = _col;
    winRankRenderer->sprite->sprite = _sprite;
}

std::unique_ptr<platform::Component> GenericWinElement::Clone(const platform::RefMap& map) const {
    auto copy = std::make_unique<GenericWinElement>();
    copy->winRankBackgroundRenderer = map.Map(winRankBackgroundRenderer);
    copy->winRankRenderer = map.Map(winRankRenderer);
    return copy;
}

}  // namespace ludo
