#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/game/GameApp.h"
#include "app/game/GameSetup.h"
#include "net/ServerLink.h"
#include "platform/files/FolderResources.h"
#include "platform/scene/View.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/SaveSlot.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Sound.h"
#include "platform/services/WebLinkSystem.h"

namespace ludo {

// What a backend hands the game: links and quitting, sound, and the screen's size in pixels.
struct GameBackend {
    platform::WebLinkSystem& system;
    platform::Sound& sound;
    int width;
    int height;
    float pixelsPerPoint = 1.0f;  // more on a high-density screen
};

// The one place a program's game is put together, the same for the window, the headless game
// and the page: the settings and the save slot where the setup keeps them, the dice's seed,
// the position files of the data folder and the ads the driver wants, then the GameApp over
// the backend the program opens. A program adds only what is its own (a window's loop, a
// script's target, the page's calls).
class GameHost {
public:
    // The settings and the save slot opened (each fault one line of `log`, which the game
    // writes to from then on), the dice seeded, the link to the match server made (not yet
    // opened) when the setup names one.
    GameHost(const GameSetup& setup, platform::Log& log);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // The game built over the backend, its sounds loaded, and started (GameApp::Start).
    GameApp& Start(const GameBackend& backend);
    bool Started() const { return app_.has_value(); }

    // The started game.
    GameApp& App() { return *app_; }
    const GameApp& App() const { return *app_; }
    platform::SettingsStore& Settings() { return *settings_; }
    // The started game as a window's loop runs it: frames, input, the scene drawn in the
    // game's view on its theme's background, the board refitted to a new size, and the end at
    // the exit panel's Quit.
    platform::WindowLoop WindowLoop(std::chrono::steady_clock::time_point startedAt);

private:
    platform::Log& log_;
    std::unique_ptr<platform::SettingsStore> settings_;
    std::unique_ptr<platform::SaveSlot> save_;  // none: no match is kept
    std::uint64_t seed_;
    platform::SeededRandom random_;
    platform::FolderResources resources_;
    Deployment deployment_;
    std::unique_ptr<net::ServerLink> serverLink_;  // none: no online play
    std::string serverAddress_;
    platform::View view_;
    const bool* quitRequested_ = nullptr;  // the backend's, once started
    float pixelsPerPoint_ = 1.0f;          // the backend's; a resize keeps it
    std::optional<GameApp> app_;
};

}  // namespace ludo
