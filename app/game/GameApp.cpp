/*
 * Wires the running game together and passes its host's calls on to the parts. The constructor
 * builds the game, the ads and, where the services allow, match keeping and online play over one
 * scene and scheduler, then registers the per-frame checks on the loop. Start comes next, and
 * Frame drives everything through that loop.
 */
#include "app/game/GameApp.h"

#include "core/Palette.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

// Members are built in the order the header declares them: ads_ needs the canvas of game_, and
// adManager_ the networks of ads_, so those fields cannot swap places.
GameApp::GameApp(const GameServices& services)
    : loop_(scene_, scheduler_, tweens_, input_),
      screen_(services.width, services.height, services.pixelsPerPoint),
      adRandom_(services.adSeed),
      game_(platform::Services{scene_, scheduler_, tweens_, services.log, services.random,
                               services.settings, services.resources, screen_, services.system,
                               services.sound},
            input_),
      adManagerObject_(scene_.Create("AdManager")),
      ads_(scene_, game_.Canvas(), scheduler_, adRandom_, services.deployment.ads),
      adManager_(ads_.AdMob(), ads_.AudienceNetwork(), adManagerObject_, scheduler_, services.log,
                 services.deployment.adIds) {
    game_.SetLinks(services.deployment.storePage, services.deployment.privacyPolicy);
    game_.Logic().AdManagerRef = &adManager_;
    game_.GameUI().AdManagerRef = &adManager_;
    if (services.matchSave != nullptr) {
        matchSave_.emplace(*services.matchSave, services.resources, services.log);
        game_.Logic().MatchKeeperRef = &*matchSave_;
        game_.GameUI().MatchSaveRef = &*matchSave_;
    }
    if (services.serverLink != nullptr)
        online_.emplace(*services.serverLink, services.serverAddress,
                        services.deployment.turnSeconds, game_, loop_, services.log);
    ads_.Display().coverChanged = [this](bool covered) { loop_.SetPaused(covered); };
    loop_.AddUpdate([this] { game_.GameUI().CheckBackKey(); });
    loop_.AddUpdate([this] { game_.DicePanel().Refresh(); });
    // A covering interstitial pauses the loop, so the ad display must keep updating then to
    // receive input.
    loop_.AddUpdate([this] { ads_.Display().Update(input_); },
                    platform::FrameLoop::When::AlsoWhilePaused);
}

void GameApp::Start() {
    game_.Start();
    ads_.Display().Fit(game_.CanvasSize());
    adManager_.Start();
}

void GameApp::Frame(double seconds) { loop_.Frame(seconds); }

// The game is fitted first because the ads take their size from its canvas.
void GameApp::Resize(int width, int height, float pixelsPerPoint) {
    screen_ = platform::FixedScreen(width, height, pixelsPerPoint);
    game_.FitToScreen();
    ads_.Display().Fit(game_.CanvasSize());
}

void GameApp::SettleSave() {
    if (matchSave_) matchSave_->Settle();
}

// Looked up on each call, so a change of theme shows the next time it is asked for.
platform::Color GameApp::ClearColor() const {
    return ToColor(PaletteOf(game_.Look().Theme()).background);
}

}  // namespace ludo
