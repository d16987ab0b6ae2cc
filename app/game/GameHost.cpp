/*
 * Assembles a game from its setup and the backend of the program that runs it. The constructor
 * chooses the stores, the seed and the server link before it needs a backend. Start joins these
 * with the backend in a GameServices, builds the GameApp over them and starts it, and WindowLoop
 * wraps the started app for a window. Start must come before App and WindowLoop, which dereference
 * what it sets.
 */
#include "app/game/GameHost.h"

#include <random>
#include <vector>

#include "app/game/UserFiles.h"
#include "app/game/UserSettings.h"
#include "net/ServerAddress.h"
#include "net/ServerLinks.h"
#include "platform/files/FileSaveSlot.h"
#include "platform/files/FileSettingsStore.h"
#include "platform/headless/MemorySaveSlot.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/sdl/SettingsPath.h"

namespace ludo {

namespace {

using Place = Keeping::Place;

// ForTheRun leaves the switch and gets a store in memory.
std::unique_ptr<platform::SettingsStore> SettingsIn(const Keeping& keeping, platform::Log& log) {
    switch (keeping.place) {
        case Place::File: return std::make_unique<platform::FileSettingsStore>(keeping.file, log);
        case Place::UserFolder: return UserSettings(log);
        case Place::ForTheRun: break;
    }
    return std::make_unique<platform::MemorySettingsStore>();
}

// None when there is no place for it, or another running copy of the game keeps the match of
// that file: each said in one line.
std::unique_ptr<platform::SaveSlot> SaveIn(const Keeping& keeping, platform::Log& log) {
    switch (keeping.place) {
        case Place::File: return platform::FileSaveSlot::Open(keeping.file, log);
        case Place::UserFolder: {
            const platform::SettingsPlace place = platform::UserFilePath(
                USER_ORGANISATION, USER_APPLICATION, SAVE_FILE, "the saved match");
            // An empty path means no place was found; the null returned here makes GameApp leave
            // match keeping out.
            if (place.file.empty()) {
                log.Write("No match is kept: " + place.error);
                return nullptr;
            }
            return platform::FileSaveSlot::Open(place.file, log);
        }
        case Place::ForTheRun: break;
    }
    // Unlike that null, a slot in memory keeps match saving switched on in the game.
    return std::make_unique<platform::MemorySaveSlot>();
}

// A seed in the setup wins, even a zero. Without one, a script gets the same fixed seed each time
// so that its run repeats, and any other driver a random one.
std::uint64_t SeedOf(const GameSetup& setup) {
    if (setup.seed) return *setup.seed;
    return setup.drivenBy == DrivenBy::Script ? SCRIPTED_SEED : std::random_device{}();
}

// The driver decides the ad mode, whatever the setup's deployment holds; the other ad settings
// pass through.
Deployment DeploymentOf(const GameSetup& setup) {
    Deployment deployment = setup.deployment;
    deployment.ads.mode = setup.drivenBy == DrivenBy::Script ? SimulatedAdSettings::Mode::Scripted
                                                             : SimulatedAdSettings::Mode::Timed;
    return deployment;
}

// The ads draw from numbers of their own, so a fill never shifts the dice of a seeded run.
constexpr std::uint64_t AdSeedOf(std::uint64_t diceSeed) { return ~diceSeed; }

}  // namespace

GameHost::GameHost(const GameSetup& setup, platform::Log& log)
    : log_(log),
      settings_(SettingsIn(setup.settings, log)),
      save_(SaveIn(setup.save, log)),
      seed_(SeedOf(setup)),
      random_(seed_),
      resources_(setup.data),
      deployment_(DeploymentOf(setup)) {
    if (setup.server.empty()) return;
    // An address that cannot be read costs only online play: one line is logged, the link stays
    // null and the game can still start.
    std::variant<net::ServerAddress, std::string> address = net::ReadServerAddress(setup.server);
    if (const auto* fault = std::get_if<std::string>(&address)) {
        log.Write("Online: no online play: " + *fault);
        return;
    }
    serverAddress_ = std::get<net::ServerAddress>(address).Text();
    serverLink_ = net::MakeServerLink(std::get<net::ServerAddress>(address));
}

GameApp& GameHost::Start(const GameBackend& backend) {
    GameServices services{log_,           random_,       *settings_,   resources_,
                          backend.system, backend.sound, backend.width, backend.height};
    services.deployment = deployment_;
    // The complement can never equal the dice's seed: 1 gives 18446744073709551614.
    services.adSeed = AdSeedOf(seed_);
    services.matchSave = save_.get();
    services.serverLink = serverLink_.get();
    services.serverAddress = serverAddress_;
    services.pixelsPerPoint = backend.pixelsPerPoint;
    pixelsPerPoint_ = backend.pixelsPerPoint;
    // The app works over this host's stores, random numbers and link. app_ is the last field, so
    // it is destroyed before them.
    GameApp& app = app_.emplace(services);
    // Points into the backend's system, which must therefore outlive the window loop.
    quitRequested_ = &backend.system.quitRequested;
    view_ = app.View();
    const auto& clips = app.Game().AudioFX().audioFxClips;
    backend.sound.Preload(std::vector<platform::SoundClip>(clips.begin(), clips.end()));
    app.Start();
    return app;
}

// The callbacks hold the app by reference, so the loop must not outlive this host. A resize brings
// only width and height; the density is the one given to Start.
platform::WindowLoop GameHost::WindowLoop(std::chrono::steady_clock::time_point startedAt) {
    GameApp& app = App();
    return {.frame = app.Loop(),
            .input = app.Input(),
            .scene = app.Scene(),
            .view = view_,
            .clearColor = [&app] { return app.ClearColor(); },
            .onResize = [&app, density = pixelsPerPoint_](int width, int height) {
                app.Resize(width, height, density);
            },
            .quitRequested = *quitRequested_,
            .startedAt = startedAt};
}

}  // namespace ludo
