/*
 * Wires the authoring scene into a frame loop over its own scene, clock, tweens and input, and
 * computes a view that keeps the board's full width visible.
 */
#include "app/authoring/AuthoringApp.h"

#include <algorithm>

#include "app/scene/GameScene.h"
#include "core/Palette.h"

namespace ludo {

AuthoringApp::AuthoringApp(const AuthoringServices& services)
    : screen_(services.screen),
      frame_(scene_, scheduler_, tweens_, input_),
      authoring_({scene_, scheduler_, tweens_, input_, services.log, services.positionFiles}) {
    frame_.AddUpdate([this] { authoring_.Update(); });
}

void AuthoringApp::Start() { authoring_.Start(); }

platform::View AuthoringApp::View() const {
    const int width = screen_.Width();
    const int height = screen_.Height();
    // The view height at which the board just fills the width: on a screen twice as high as wide,
    // two board sizes. A width of zero skips the division and leaves VIEW_HEIGHT.
    const float boardHigh =
        width > 0 ? GameScene::BOARD_SIZE * static_cast<float>(height) / static_cast<float>(width)
                  : 0.0f;
    return {{0.0f, 0.0f}, std::max(GameScene::VIEW_HEIGHT, boardHigh)};
}

platform::Color AuthoringApp::BackgroundColor() const { return ToColor(BRIGHT_PALETTE.background); }

}  // namespace ludo
