#pragma once

#include <memory>

#include "board/GameBoardSetup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace ludo {

// A seat's yard as one tap target: when the yard's pieces are offered (a six, and a choice to
// make), they are all the same choice, so a tap anywhere in the yard takes the first of them.
// The pieces' own areas lie over it and take the taps they reach first.
class YardTap final : public platform::Component {
public:
    GameBoardSetup* GameBoardSetupRef = nullptr;
    float halfSize = 0.0f;  // of the yard's square, in board units, about the object

    void OnClick() override;
    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;
};

// The four yards' targets, children of the board-setup object at the yards' centres (board
// units), each a square `size` wide.
void BuildYardTaps(platform::Scene& scene, platform::ObjectRef boardSetup,
                   const std::array<platform::Vec2, 4>& yardCentres, float size,
                   GameBoardSetup& setup);

}  // namespace ludo
