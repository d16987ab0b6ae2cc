#pragma once

#include <cstdint>
#include <optional>

#include "ads/AdManager.h"
#include "ads/simulated/SimulatedAds.h"
#include "app/game/Deployment.h"
#include "app/game/OnlineGame.h"
#include "app/scene/GameScene.h"
#include "net/ServerLink.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Resources.h"
#include "platform/services/SaveSlot.h"
#include "platform/services/Screen.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Sound.h"
#include "platform/services/System.h"
#include "platform/tween/TweenSystem.h"
#include "ui/MatchSave.h"

namespace ludo {

// What the game runs over, as its host puts it together: SDL services in the window, headless
// ones otherwise.
struct GameServices {
    platform::Log& log;
    platform::Random& random;  // the dice's
    platform::SettingsStore& settings;
    platform::Resources& resources;
    platform::System& system;
    platform::Sound& sound;
    int width;  // the screen in pixels
    int height;
    float pixelsPerPoint = 1.0f;  // more on a high-density screen
    // The links, the ad ids and how the simulated networks answer.
    Deployment deployment = {};
    // The ads draw from their own numbers, so a fill never shifts the dice of a seeded run.
    std::uint64_t adSeed = 1;
    // Where the match is kept from one run to the next; none: nothing is kept.
    platform::SaveSlot* matchSave = nullptr;
    // The link to the match server, and its address in words; none: no online play.
    net::ServerLink* serverLink = nullptr;
    std::string serverAddress = {};
};

// The running game, the same in the window and headless: the scene, its clock and tweens, the
// input and the frame, and the ad manager over the simulated networks, over the services it is
// handed.
class GameApp {
public:
    explicit GameApp(const GameServices& services);
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The scene starts: the board and the screens fitted, the sound setting applied, the
    // selection screen shown with its defaults and animations (and Continue, for a saved match
    // that can be taken up), the ad networks started.
    void Start();
    // One frame: input, taps, the per-frame checks, then game time (at most a tenth of a
    // second of it; none while an interstitial covers the game).
    void Frame(double seconds);
    // The screen changed size: the board is fitted again, the screens and ads re-anchored.
    void Resize(int width, int height, float pixelsPerPoint = 1.0f);
    // Waits until the kept match is on the disk as last asked (the save slot writes on a
    // thread of its own), its failures logged.
    void SettleSave();

    platform::Scene& Scene() { return scene_; }
    const platform::Scene& Scene() const { return scene_; }
    platform::Input& Input() { return input_; }
    platform::FrameLoop& Loop() { return loop_; }
    platform::Scheduler& Scheduler() { return scheduler_; }
    const platform::Scheduler& Scheduler() const { return scheduler_; }
    platform::TweenSystem& Tweens() { return tweens_; }
    GameScene& Game() { return game_; }
    const GameScene& Game() const { return game_; }
    SimulatedAds& Ads() { return ads_; }
    const SimulatedAds& Ads() const { return ads_; }
    ludo::AdManager& Manager() { return adManager_; }
    // Online play, when the services have a server link; else null.
    OnlineGame* Online() { return online_ ? &*online_ : nullptr; }
    const OnlineGame* Online() const { return online_ ? &*online_ : nullptr; }
    // The world view for the current size.
    platform::View View() const { return GameScene::ViewOf(); }
    int Width() const { return screen_.Width(); }
    int Height() const { return screen_.Height(); }
    // The background of the selected theme.
    platform::Color ClearColor() const;

private:
    platform::Scene scene_;
    platform::Scheduler scheduler_;
    platform::TweenSystem tweens_;
    platform::Input input_;
    platform::FrameLoop loop_;
    platform::FixedScreen screen_;
    platform::SeededRandom adRandom_;
    GameScene game_;
    platform::ObjectRef adManagerObject_;
    // Destroyed in this order: the manager, the networks (the manager's ads withdraw from
    // them), then the scene.
    SimulatedAds ads_;
    ludo::AdManager adManager_;
    std::optional<MatchSave> matchSave_;  // when the services keep matches
    std::optional<OnlineGame> online_;    // when the services have a server link
};

}  // namespace ludo
