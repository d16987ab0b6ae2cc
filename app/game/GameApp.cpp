#include "app/game/GameApp.h"

#include "platform/scene/SceneObject.h"

namespace ludo {

GameApp::GameApp(const GameBackend& backend)
    : loop_(scene_, scheduler_, tweens_, input_),
      screen_(backend.width, backend.height, backend.pixelsPerPoint),
      adRandom_(backend.adSeed),
      game_(platform::Services{scene_, scheduler_, tweens_, backend.log, backend.random,
                               backend.settings, backend.resources, screen_, backend.system,
                               backend.sound},
            input_),
      adManagerObject_(scene_.Create("AdManager")),
      ads_(scene_, game_.Canvas(), scheduler_, adRandom_, backend.deployment.ads),
      adManager_(ads_.AdMob(), ads_.AudienceNetwork(), adManagerObject_, scheduler_, backend.log,
                 backend.deployment.adIds) {
    game_.SetLinks(backend.deployment.storePage, backend.deployment.privacyPolicy);
    game_.Logic().AdManagerRef = &adManager_;
    game_.GameUI().AdManagerRef = &adManager_;
    if (backend.matchSave != nullptr) {
        matchSave_.emplace(*backend.matchSave, backend.resources, backend.log);
        game_.Logic().MatchKeeperRef = &*matchSave_;
        game_.GameUI().MatchSaveRef = &*matchSave_;
    }
    ads_.Display().coverChanged = [this](bool covered) { loop_.SetPaused(covered); };
    loop_.AddUpdate([this] { game_.GameUI().CheckBackKey(); });
    loop_.AddUpdate([this] { game_.DicePanel().Refresh(); });
    loop_.AddUpdate([this] { ads_.Display().Update(input_); },
                    platform::FrameLoop::When::AlsoWhilePaused);
}

void GameApp::Start() {
    game_.Start();
    ads_.Display().Fit(game_.CanvasSize());
    adManager_.Start();
}

void GameApp::Frame(double seconds) { loop_.Frame(seconds); }

void GameApp::Resize(int width, int height, float pixelsPerPoint) {
    screen_ = platform::FixedScreen(width, height, pixelsPerPoint);
    game_.FitToScreen();
    ads_.Display().Fit(game_.CanvasSize());
}

platform::Color GameApp::ClearColor() const {
    return GameScene::BackgroundColor(game_.Look().Theme());
}

}  // namespace ludo
