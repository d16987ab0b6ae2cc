#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/game/Deployment.h"

namespace ludo {

// How the window is opened and what it shows.
struct WindowSetup {
    std::filesystem::path data;
    std::filesystem::path assets;
    std::filesystem::path settings;  // empty: settings.json in the per-user folder
    std::filesystem::path save;      // empty: match.json in the per-user folder
    Deployment deployment;           // its ads answer on their own, after a wait
    std::optional<std::uint64_t> seed;
    int width = 540;  // in points
    int height = 960;
    bool fullscreen = false;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

// The game in a window until it is closed or quits: its exit status (a failure to open the
// window is reported on standard error). The debug log goes to standard output.
int RunWindowGame(const WindowSetup& setup);
// The authoring scene in a window, on the position files of the data folder.
int RunWindowAuthoring(const WindowSetup& setup);

}  // namespace ludo
