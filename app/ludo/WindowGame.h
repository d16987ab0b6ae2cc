#pragma once

#include <chrono>
#include <filesystem>

#include "app/game/GameSetup.h"
#include "platform/sdl/SdlWindow.h"

namespace ludo {

// How the window is opened.
struct WindowSetup {
    std::filesystem::path assets;
    platform::WindowOptions window;  // its size in points, full screen or not
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

// The game in a window until it is closed or quits: its exit status (a failure to open the
// window is reported on standard error). The debug log goes to standard output.
int RunWindowGame(const GameSetup& game, const WindowSetup& setup);
// The authoring scene in a window, on the position files of the data folder.
int RunWindowAuthoring(const std::filesystem::path& data, const WindowSetup& setup);

}  // namespace ludo
