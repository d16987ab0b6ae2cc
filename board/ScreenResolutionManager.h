#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Screen.h"

namespace ludo {

// Fits the game board to the width of screens narrower in proportion than 480 : 854 by
// shrinking it evenly; wider screens keep the scene's scale. Runs once, at scene start.
class ScreenResolutionManager final : public platform::Component {
public:
    // The single-precision value nearest to 480 / 854.
    static constexpr float REFERENCE_RATIO = 0.5620609f;

    platform::ObjectRef gameboard;  // scene data: its local scale is what gets set

    void Start(const platform::Screen& screen);

    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;
};

}  // namespace ludo
