/*
 * Runs the game or the authoring scene in an SDL window, from opening it to the exit status. Each
 * run function builds its services as locals, opens the window, builds the app on them, starts it
 * and hands its loop, input and scene to RunWindow, which returns when the window closes. The
 * locals are destroyed in reverse order, so the app goes before the services it was given. A
 * window that fails to open ends the run before an app exists.
 */
#include "app/game/WindowGame.h"

#include <SDL.h>

#include <optional>
#include <random>
#include <string>

#include "app/authoring/AuthoringApp.h"
#include "app/authoring/FolderPositionFiles.h"
#include "app/cli/Program.h"
#include "app/game/GameApp.h"
#include "app/game/LudoOptions.h"
#include "platform/files/FileSaveSlot.h"
#include "platform/files/FileSettingsStore.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SettingsPath.h"
#include "platform/sdl/WindowLoop.h"

namespace ludo {

namespace {

// The per-user folder is this game's own: no organisation folder above it.
constexpr const char* ORGANISATION = "";
constexpr const char* APPLICATION = "ludo";
constexpr const char* SAVE_FILE = "match.json";

// The window draws at the display's density: its pixels to a point of its size.
float PixelsPerPoint(const platform::SdlWindow& window) {
    // A window 540 points wide with 1080 pixels across gives 2. A width of zero or less on either
    // side gives 1, which also keeps the division from a zero.
    const platform::WindowGeometry geometry = window.Geometry();
    if (geometry.pointsWide <= 0 || geometry.pixelsWide <= 0) return 1.0f;
    return static_cast<float>(geometry.pixelsWide) / static_cast<float>(geometry.pointsWide);
}

platform::WindowOptions OptionsOf(const WindowSetup& setup) {
    platform::WindowOptions options;
    options.width = setup.width;
    options.height = setup.height;
    options.fullscreen = setup.fullscreen;
    return options;
}

// Which renderer draws, and whether presenting waits for the display.
void LogRenderer(platform::Log& log, const platform::SdlWindow& window) {
    SDL_RendererInfo info{};
    // The line is for information alone, so a renderer that cannot be described is passed over and
    // the run goes on.
    if (SDL_GetRendererInfo(window.Renderer(), &info) != 0) return;
    log.Write(std::string("Drawing with the ") + info.name + " renderer, " +
              (window.Vsync() ? "paced by vsync at " + std::to_string(window.RefreshRate()) + " Hz"
                              : "paced at 60 frames a second"));
}

int CannotOpen(const platform::SdlWindow& window) {
    return cli::Fail(LUDO_PROGRAM, cli::EXIT_FAILED, window.Error());
}

// The frame count and how soon the first frame was up, for measuring a start.
void LogRun(platform::Log& log, const platform::WindowRun& run) {
    // Adding 0.5 before the cut to a whole number rounds to the nearest millisecond: 0.1236 s
    // becomes 124.1 and prints as 124.
    log.Write("Window closed after " + std::to_string(run.frames) +
              " frames; the first was shown " +
              std::to_string(static_cast<long>(run.secondsToFirstFrame * 1000.0 + 0.5)) +
              " ms after the start");
}

}  // namespace

int RunWindowGame(const WindowSetup& setup) {
    platform::StdoutLog log;
    // The fallback store, used when neither a named file nor a per-user folder gives a path.
    platform::MemorySettingsStore unkept;
    std::unique_ptr<platform::FileSettingsStore> kept;
    std::filesystem::path settingsFile = setup.settings;
    if (settingsFile.empty()) {
        const platform::SettingsPlace place = platform::SettingsFilePath(ORGANISATION, APPLICATION);
        if (place.file.empty()) log.Write("The sound setting is not kept: " + place.error);
        settingsFile = place.file;
    }
    if (!settingsFile.empty())
        kept = std::make_unique<platform::FileSettingsStore>(settingsFile, log);
    // The cast gives both branches the same base type, so the result refers to one of the two
    // stores and copies neither. Both are locals of this function and outlive the app.
    platform::SettingsStore& settings =
        kept ? static_cast<platform::SettingsStore&>(*kept) : unkept;

    std::filesystem::path saveFile = setup.save;
    if (saveFile.empty()) {
        const platform::SettingsPlace place =
            platform::UserFilePath(ORGANISATION, APPLICATION, SAVE_FILE, "the saved match");
        if (place.file.empty()) log.Write("No match is kept: " + place.error);
        saveFile = place.file;
    }
    // Unlike the settings, a match has no store in memory to fall back on: without a path this
    // stays empty and the backend gets no save slot.
    std::optional<platform::FileSaveSlot> save;
    if (!saveFile.empty()) save.emplace(saveFile);

    // Tests whether a seed was given, so a seed of 0 is used as it is and does not lead to a
    // random one.
    const std::uint64_t seed = setup.seed ? *setup.seed : std::random_device{}();
    platform::SeededRandom random(seed);
    platform::FolderResources resources(setup.data);
    platform::SdlSystem system(log);
    platform::SdlSound sound(setup.assets, log);
    platform::SdlWindow window(OptionsOf(setup), setup.assets, log);
    // Checked before anything asks the window for its renderer or its size.
    if (!window.Error().empty()) return CannotOpen(window);
    LogRenderer(log, window);

    // The backend is sized in the window's output pixels, not the size asked for, which is in
    // points; the density set below relates the two.
    const platform::PixelSize size = window.OutputSize();
    GameBackend backend{log, random, settings, resources, system, sound, size.width, size.height};
    backend.pixelsPerPoint = PixelsPerPoint(window);
    backend.deployment = setup.deployment;
    // Replaces whatever ad mode came with the deployment: a person is playing, so the test ads
    // answer after a wait and not on a script's word.
    backend.deployment.ads.mode = SimulatedAdSettings::Mode::Timed;
    // Derived from the dice's seed, so giving the same seed again repeats the ads' draws along
    // with the dice.
    backend.adSeed = AdSeedOf(seed);
    // The backend keeps a pointer into `save`, which therefore has to be declared before the app
    // and left alone while it runs.
    if (save) backend.matchSave = &*save;
    GameApp app(backend);
    std::vector<platform::SoundClip> clips(app.Game().AudioFX().audioFxClips.begin(),
                                           app.Game().AudioFX().audioFxClips.end());
    // The clips are loaded before the game starts, so a first sound need not wait for its file.
    sound.Preload(clips);
    app.Start();

    const platform::View view = app.View();
    const platform::WindowRun run = platform::RunWindow(
        window, {.frame = app.Loop(),
                 .input = app.Input(),
                 .scene = app.Scene(),
                 .view = view,
                 .clearColor = [&app] { return app.ClearColor(); },
                 .onResize =
                     [&app, &window](int width, int height) {
                         // The density is read again at each resize, since a window moved to
                         // another display can change its pixels per point along with its size.
                         app.Resize(width, height, PixelsPerPoint(window));
                     },
                 .quitRequested = system.quitRequested,
                 .startedAt = setup.startedAt});
    LogRun(log, run);
    return cli::EXIT_DONE;
}

// Takes the same path as the game with fewer services: no settings, save, sound or dice, since the
// authoring scene is built on a log, a screen and the position files alone.
int RunWindowAuthoring(const WindowSetup& setup) {
    platform::StdoutLog log;
    platform::SdlWindow window(OptionsOf(setup), setup.assets, log);
    if (!window.Error().empty()) return CannotOpen(window);
    LogRenderer(log, window);

    const platform::PixelSize size = window.OutputSize();
    platform::FixedScreen screen(size.width, size.height);
    FolderPositionFiles files(setup.data);
    AuthoringApp app({log, screen, files});
    app.Start();

    // The view grows taller on a narrow window, so it follows every resize.
    platform::View view = app.View();
    const bool neverQuits = false;
    const platform::WindowRun run =
        platform::RunWindow(window, {.frame = app.Loop(),
                                     .input = app.Input(),
                                     .scene = app.Scene(),
                                     .view = view,
                                     .clearColor = [&app] { return app.BackgroundColor(); },
                                     .onResize =
                                         [&](int width, int height) {
                                             // The new size is assigned into the same `screen` the
                                             // app was built on, and only then is the view asked
                                             // for again. In the other order the view would be
                                             // read while the old size was still in place.
                                             screen = platform::FixedScreen(width, height);
                                             view = app.View();
                                         },
                                     .quitRequested = neverQuits,
                                     .startedAt = setup.startedAt});
    LogRun(log, run);
    return cli::EXIT_DONE;
}

}  // namespace ludo
