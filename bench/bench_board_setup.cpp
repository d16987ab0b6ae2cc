// Setting up and taking down a four-player match on the game's scene: nine position files
// read and parsed, sixteen pieces copied from the template, the engine started and cleared.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/scene/GameScene.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/RecordingSound.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenSystem.h"

namespace {

void BM_SetupFourPlayerMatch(benchmark::State& state) {
    // Locals are destroyed in reverse order, so the game, declared last, goes before the services
    // and the input it was built on.
    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::NullLog log;
    platform::SeededRandom random(1);
    platform::MemorySettingsStore settings;
    platform::FolderResources resources(std::filesystem::path(LUDO_SOURCE_DIR) / "data");
    platform::FixedScreen screen(1080, 1920);
    platform::HeadlessSystem system(log);
    platform::SilentSound sound;
    platform::Input input;
    ludo::GameScene game(platform::Services{scene, scheduler, tweens, log, random, settings,
                                            resources, screen, system, sound},
                         input);
    // Started once, outside the timed loop, so the figures hold only the setting up and taking
    // down of matches.
    game.Start();

    for (auto _ : state) {
        if (!game.BoardSetup().SetupGameBoard(ludo::PlayerColor::Red, ludo::GameType::WithBot,
                                              ludo::PlayerCount::Four, ludo::GameTheme::Bright)) {
            // The loop must be left after SkipWithError, since the library does not end it by
            // itself.
            state.SkipWithError(game.BoardSetup().LastError().c_str());
            break;
        }
        // Clearing is part of the timed work, and it also lets the next round set up its match
        // without the last one's board and game data.
        game.BoardSetup().ClearGameBoard();
        game.Logic().ClearGameData();
        // Tweens still running would otherwise be carried from round to round.
        tweens.CancelAll(false);
    }
    // One item is one match set up and cleared.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetupFourPlayerMatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
