#pragma once

#include <memory>

#include "app/game/GameApp.h"
#include "app/headless/GameTarget.h"
#include "app/headless/HeadlessSetup.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingSound.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/SaveSlot.h"
#include "platform/services/SettingsStore.h"

namespace ludo {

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
    std::unique_ptr<platform::SaveSlot> save_;
    GameApp app_;
    GameTarget target_;
};

}  // namespace ludo
