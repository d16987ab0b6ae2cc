// ludo-snapshot: builds the game scene headless, sets up a match and draws the board into a PNG.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/GameFolder.h"
#include "app/scene/GameScene.h"
#include "app/snapshot/SnapshotOptions.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/RecordingSound.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Resources.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenSystem.h"

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& reason, const platform::MemoryLog& log) {
    for (const std::string& line : log.lines) std::cerr << line << '\n';
    std::cerr << "ludo-snapshot: " << reason << '\n';
    return 1;
}

int Run(ludo::SnapshotOptions options, const char* argv0) {
    if (options.data.empty() || options.assets.empty()) {
        const fs::path game = ludo::cli::FindGameFolder(argv0).value_or(fs::current_path());
        if (options.data.empty()) options.data = game / "data";
        if (options.assets.empty()) options.assets = game / "assets";
    }

    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::MemoryLog log;
    platform::SeededRandom random(1);
    platform::MemorySettingsStore settings;
    platform::FolderResources resources(options.data);
    platform::FixedScreen screen(options.width, options.height);
    platform::HeadlessSystem system(log);
    platform::SilentSound sound;
    const platform::Services services{scene,    scheduler, tweens, log,    random,
                                      settings, resources, screen, system, sound};

    ludo::GameScene game(services);
    game.Start();
    if (!game.BoardSetup().SetupGameBoard(options.color, ludo::GameType::Local, options.players,
                                          options.theme))
        return Fail("the match did not start: " + game.BoardSetup().LastError(), log);

    platform::OffscreenRenderer renderer(options.width, options.height, options.assets, log);
    if (!renderer.Error().empty()) return Fail(renderer.Error(), log);
    if (!renderer.Draw(scene, {{0.0f, 0.0f}, ludo::GameScene::VIEW_HEIGHT},
                       ludo::GameScene::BackgroundColor(options.theme)))
        return Fail("some pictures could not be drawn (assets in " + options.assets.string() + ")",
                    log);
    if (!renderer.SavePng(options.out)) return Fail(renderer.Error(), log);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ludo::SnapshotArguments parsed = ludo::ParseSnapshotArguments(arguments);
    if (const auto* info = std::get_if<ludo::SnapshotInfo>(&parsed)) {
        std::cout << info->text;
        return 0;
    }
    if (const auto* error = std::get_if<ludo::SnapshotUsageError>(&parsed)) {
        std::cerr << "ludo-snapshot: " << error->reason << '\n';
        return 2;
    }
    return Run(std::get<ludo::SnapshotOptions>(parsed), argc > 0 ? argv[0] : nullptr);
}
