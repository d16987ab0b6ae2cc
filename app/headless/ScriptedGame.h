#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/authoring/AuthoringApp.h"
#include "app/authoring/FolderPositionFiles.h"
#include "app/game/Deployment.h"
#include "app/game/GameApp.h"
#include "app/headless/AuthoringTarget.h"
#include "app/headless/GameTarget.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingSound.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Screen.h"
#include "platform/services/SettingsStore.h"

namespace ludo {

// How a headless scene is made.
struct HeadlessSetup {
    std::filesystem::path data;      // holds PositionsData/ (and the game's config)
    std::filesystem::path settings;  // the settings file; empty: kept in memory for the run
    Deployment deployment;           // its ads answer only when a script says so
    std::uint64_t seed = 1;          // the dice's numbers; the ads draw from their own
    int width = 540;                 // the screen in pixels
    int height = 960;
};

// The game over headless services, started, as a script drives it: no window, sounds
// recorded, links recorded, frames of 1/60 s.
class ScriptedGame {
public:
    ScriptedGame(const HeadlessSetup& setup, platform::Log& log);
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    GameApp& App() { return app_; }
    GameTarget& Target() { return target_; }

private:
    platform::SeededRandom random_;
    platform::FolderResources resources_;
    platform::HeadlessSystem system_;
    platform::RecordingSound sound_;
    std::unique_ptr<platform::SettingsStore> settings_;
    GameApp app_;
    GameTarget target_;
};

// The authoring scene, headless, on the position files of the data folder.
class ScriptedAuthoring {
public:
    ScriptedAuthoring(const HeadlessSetup& setup, platform::Log& log);
    ScriptedAuthoring(const ScriptedAuthoring&) = delete;
    ScriptedAuthoring& operator=(const ScriptedAuthoring&) = delete;

    AuthoringTarget& Target() { return target_; }

private:
    platform::FixedScreen screen_;
    FolderPositionFiles files_;
    AuthoringApp app_;
    AuthoringTarget target_;
};

}  // namespace ludo
