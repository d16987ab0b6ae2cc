#pragma once

#include "app/game/GameApp.h"
#include "app/game/GameHost.h"
#include "app/game/GameSetup.h"
#include "app/headless/GameTarget.h"
#include "app/headless/HeadlessScreen.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingSound.h"
#include "platform/services/Log.h"

namespace ludo {

// The game over headless services, started, as a script drives it: no window, sounds
// recorded, links recorded, frames of 1/60 s.
class ScriptedGame {
public:
    ScriptedGame(const GameSetup& setup, platform::Log& log, HeadlessScreen screen = {});
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    GameApp& App() { return host_.App(); }
    GameTarget& Target() { return target_; }

private:
    GameHost host_;
    platform::HeadlessSystem system_;
    platform::RecordingSound sound_;
    GameTarget target_;
};

}  // namespace ludo
