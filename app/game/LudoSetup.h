#pragma once

#include <filesystem>

#include "app/game/GameSetup.h"
#include "app/game/LudoOptions.h"

namespace ludo {

// The game that the options of `ludo` ask for, on the data folder `data`: the settings and the
// match in the files named, else in the user's own place when a person plays and for the run
// when a script drives the game (--headless, --screenshot); the dice's seed; the deployment of
// the config (--config, else config.json in the data folder), each of its faults one line on
// standard error.
GameSetup GameSetupOf(const LudoOptions& options, const std::filesystem::path& data);

}  // namespace ludo
