// ludo-snapshot: builds the game scene headless, sets up a match and draws the board into a PNG.

#include <filesystem>
#include <string>
#include <variant>

#include "app/cli/GameFolder.h"
#include "app/cli/Output.h"
#include "app/cli/Program.h"
#include "app/cli/StderrLog.h"
#include "app/scene/GameScene.h"
#include "app/snapshot/SnapshotOptions.h"
#include "board/BoardCheck.h"
#include "core/Palette.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/RecordingSound.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenSystem.h"

namespace {

namespace cli = ludo::cli;
namespace fs = std::filesystem;

// Failures after the command line has been read all end with EXIT_FAILED; a stopped command line
// keeps the status ReadCommandLine gave.
int Fail(const std::string& reason) {
    return cli::Fail(ludo::SNAPSHOT_PROGRAM, cli::EXIT_FAILED, reason);
}

// Sets up the match, draws it and writes the file, giving up at the first step that fails. The
// services are locals declared ahead of the game, so they are destroyed after it.
int Draw(const ludo::SnapshotOptions& options, const fs::path& data, const fs::path& assets) {
    platform::NullLog quiet;
    cli::StderrLog verbose;
    // The cast gives both arms of the conditional one type, Log, so the reference binds to one of
    // the two locals without a copy.
    platform::Log& log = options.verbose ? static_cast<platform::Log&>(verbose) : quiet;

    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    // A fixed seed, so whatever draws from it gets the same numbers in each run.
    platform::SeededRandom random(1);
    platform::MemorySettingsStore settings;
    platform::FolderResources resources(data);
    platform::FixedScreen screen(options.width, options.height);
    platform::HeadlessSystem system(log);
    platform::SilentSound sound;
    const platform::Services services{scene,    scheduler, tweens, log,    random,
                                      settings, resources, screen, system, sound};

    // Checked before the game is built, so that a refused folder is reported together with its
    // path.
    if (const auto refusal = ludo::BoardFolderRefusal(resources))
        return Fail(cli::DataFault(*refusal, data));
    platform::Input input;
    ludo::GameScene game(services, input);
    game.Start();
    // The board alone, as a match shows it, without the screens over it.
    game.Canvas()->SetActive(false);
    game.GameBoard()->SetActive(true);
    // The cast takes the number as it stands, so options.players must already be one that
    // PlayerCount names. On false the reason is read from LastError.
    if (!game.BoardSetup().SetupGameBoard(options.color, ludo::GameType::Local,
                                          static_cast<ludo::PlayerCount>(options.players),
                                          options.theme))
        return Fail(
            cli::DataFault("the match did not start: " + game.BoardSetup().LastError(), data));

    platform::OffscreenRenderer renderer(options.width, options.height, assets, log);
    std::string png;
    // The order matters: the test stops at the first step that fails, so Error() is read straight
    // after that step, and EncodePng follows the drawing it encodes.
    if (!renderer.Error().empty() ||
        !renderer.Draw(scene, {{0.0f, 0.0f}, ludo::GameScene::VIEW_HEIGHT},
                       ludo::ToColor(ludo::PaletteOf(options.theme).background)) ||
        !renderer.EncodePng(png))
        return Fail(renderer.Error());
    // The picture is complete in memory by now, so a failure in any earlier step leaves the output
    // file untouched.
    if (const auto fault = cli::ReplaceFile(options.out, png)) return Fail(*fault);
    return cli::EXIT_DONE;
}

}  // namespace

int main(int argc, char** argv) {
    ludo::SnapshotOptions options;
    const auto table = ludo::SnapshotOptionTable(options);
    if (const auto stop = cli::ReadCommandLine(ludo::SNAPSHOT_PROGRAM, table, argc, argv))
        return *stop;

    const auto data = cli::ResolveFolder("--data", options.data, "data", argv[0]);
    // Each folder comes back as a path or a NoFolder with its reason. Both are tested before
    // std::get<fs::path> below, which would throw on a NoFolder.
    if (const auto* none = std::get_if<cli::NoFolder>(&data)) return Fail(none->reason);
    const auto assets = cli::ResolveFolder("--assets", options.assets, "assets", argv[0]);
    if (const auto* none = std::get_if<cli::NoFolder>(&assets)) return Fail(none->reason);
    return Draw(options, std::get<fs::path>(data), std::get<fs::path>(assets));
}
