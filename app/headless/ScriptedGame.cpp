/*
 * Starts a headless game for a script, within the initialiser of target_, after the services
 * exist.
 */
#include "app/headless/ScriptedGame.h"

namespace ludo {

ScriptedGame::ScriptedGame(const GameSetup& setup, platform::Log& log, HeadlessScreen screen)
    : host_(setup, log),
      system_(log),
      target_(host_.Start({system_, sound_, screen.width, screen.height}), sound_,
              host_.Settings(), system_.quitRequested) {}

}  // namespace ludo
