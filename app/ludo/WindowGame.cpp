/*
 * Runs the game or the authoring scene in an SDL window until the window loop returns, then logs
 * the run and gives back an exit status. Both entry points go the same way: open the window, stop
 * if it holds an error, read its size in pixels, start the app on that size and hand its callbacks
 * to RunWindow. Everything lives on the stack of the entry point, so the callbacks may refer to
 * its locals while the loop runs.
 */
#include "app/ludo/WindowGame.h"

#include <string>

#include "app/authoring/AuthoringApp.h"
#include "app/authoring/FolderPositionFiles.h"
#include "app/cli/Program.h"
#include "app/game/GameHost.h"
#include "app/game/LudoOptions.h"
#include "platform/headless/MemoryLog.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/WindowLoop.h"

namespace ludo {

namespace {

int CannotOpen(const platform::SdlWindow& window) {
    return cli::Fail(LUDO_PROGRAM, cli::EXIT_FAILED, window.Error());
}

// The window draws at the display's density: its pixels to a point of its size.
float PixelsPerPoint(const platform::SdlWindow& window) {
    const platform::WindowGeometry geometry = window.Geometry();
    // A window without a size would divide by zero, so it counts as density 1. A window 480 points
    // wide with 960 pixels gives 2.0.
    if (geometry.pointsWide <= 0 || geometry.pixelsWide <= 0) return 1.0f;
    return static_cast<float>(geometry.pixelsWide) / static_cast<float>(geometry.pointsWide);
}

// The frame count and how soon the first frame was up, for measuring a start.
void LogRun(platform::Log& log, const platform::WindowRun& run) {
    // Adding 0.5 before the cast rounds to the nearest millisecond: 0.2347 s becomes 235.2 and is
    // written as 235.
    log.Write("Window closed after " + std::to_string(run.frames) +
              " frames; the first was shown " +
              std::to_string(static_cast<long>(run.secondsToFirstFrame * 1000.0 + 0.5)) +
              " ms after the start");
}

}  // namespace

int RunWindowGame(const GameSetup& game, const WindowSetup& setup) {
    platform::StdoutLog log;
    GameHost host(game, log);
    platform::SdlSystem system(log);
    platform::SdlSound sound(setup.assets, log);
    platform::SdlWindow window(setup.window, setup.assets, log);
    if (!window.Error().empty()) return CannotOpen(window);

    const platform::PixelSize size = window.OutputSize();
    host.Start({system, sound, size.width, size.height, PixelsPerPoint(window)});
    LogRun(log, platform::RunWindow(window, host.WindowLoop(setup.startedAt)));
    return cli::EXIT_DONE;
}

int RunWindowAuthoring(const std::filesystem::path& data, const WindowSetup& setup) {
    platform::StdoutLog log;
    platform::SdlWindow window(setup.window, setup.assets, log);
    if (!window.Error().empty()) return CannotOpen(window);

    const platform::PixelSize size = window.OutputSize();
    platform::FixedScreen screen(size.width, size.height);
    FolderPositionFiles files(data);
    AuthoringApp app({log, screen, files});
    app.Start();

    // The view grows taller on a narrow window, so it follows every resize.
    platform::View view = app.View();
    // The flag stays false for the whole run, so the authoring scene never asks the loop to stop
    // through it.
    const bool neverQuits = false;
    const platform::WindowRun run =
        platform::RunWindow(window, {.frame = app.Loop(),
                                     .input = app.Input(),
                                     .scene = app.Scene(),
                                     .view = view,
                                     .clearColor = [&app] { return app.BackgroundColor(); },
                                     .onResize =
                                         [&](int width, int height) {
                                             // The new size is written into the same screen object
                                             // the app was given, and View is asked only after
                                             // that, so it can answer for the new size.
                                             screen = platform::FixedScreen(width, height);
                                             view = app.View();
                                         },
                                     .quitRequested = neverQuits,
                                     .startedAt = setup.startedAt});
    LogRun(log, run);
    return cli::EXIT_DONE;
}

}  // namespace ludo
