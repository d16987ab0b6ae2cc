#pragma once

#include <cstdint>
#include <filesystem>

#include "app/game/Deployment.h"

namespace ludo {

// How a headless scene is made.
struct HeadlessSetup {
    std::filesystem::path data;      // holds PositionsData/ (and the game's config)
    std::filesystem::path settings;  // the settings file; empty: kept in memory for the run
    std::filesystem::path save;      // the saved match's file; empty: kept in memory for the run
    Deployment deployment;           // its ads answer only when a script says so
    std::uint64_t seed = 1;          // the dice's numbers; the ads draw from their own
    int width = 540;                 // the screen in pixels
    int height = 960;
};

}  // namespace ludo
