#include "board/ScreenResolutionManager.h"

#include "platform/scene/SceneObject.h"

namespace ludo {

void ScreenResolutionManager::Start(const platform::Screen& screen) {
    // All in single precision, so every device computes the same scale.
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    const float ratio = (width / height) / REFERENCE_RATIO;
    // Not a number compares false and leaves the scale alone.
    if (ratio <= 1.0f && gameboard) gameboard->localScale = {ratio, ratio};
}

std::unique_ptr<platform::Component> ScreenResolutionManager::Clone(
    const platform::RefMap& map) const {
    auto copy = std::make_unique<ScreenResolutionManager>();
    copy->gameboard = map.Map(gameboard);
    return copy;
}

}  // namespace ludo
