#include "app/game/GameApp.h"

namespace ludo {

GameApp::GameApp(const GameBackend& backend)
    : loop_(scene_, scheduler_, tweens_, input_),
      screen_(backend.width, backend.height),
      game_(platform::Services{scene_, scheduler_, tweens_, backend.log, backend.random,
                               backend.settings, backend.resources, screen_, backend.system,
                               backend.sound},
            input_) {
    loop_.AddUpdate([this] { game_.GameUI().CheckBackKey(); });
}

void GameApp::Start() { game_.Start(); }

void GameApp::Frame(double seconds) { loop_.Frame(seconds); }

void GameApp::Resize(int width, int height) {
    screen_ = platform::FixedScreen(width, height);
    game_.FitToScreen();
}

platform::Color GameApp::ClearColor() const {
    return GameScene::BackgroundColor(game_.Look().Theme());
}

}  // namespace ludo
