// ludo: the game in a window, headless under a script, or offscreen into a screenshot; and the
// board's authoring scene.

#include <SDL_main.h>  // on Android, names main SDL_main, which SDL's activity calls

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/cli/GameFolder.h"
#include "app/cli/Program.h"
#include "app/game/LudoOptions.h"
#include "app/game/LudoSetup.h"
#include "app/headless/FrameCapture.h"
#include "app/headless/HeadlessScreen.h"
#include "app/headless/ScriptRunner.h"
#include "app/headless/ScriptedAuthoring.h"
#include "app/headless/ScriptedGame.h"
#include "app/headless/TranscriptLog.h"
#include "app/ludo/WindowGame.h"
#include "board/BoardData.h"
#include "platform/files/FolderResources.h"
#include "platform/files/WholeFile.h"
#include "platform/headless/MemoryLog.h"

namespace {

namespace cli = ludo::cli;
namespace fs = std::filesystem;

int Fail(const std::string& reason) {
    return cli::Fail(ludo::LUDO_PROGRAM, cli::EXIT_FAILED, reason);
}

// The position files read as every player count reads them, so a file that keeps matches from
// starting is named at the start, once, with the counts it stops; the game starts all the same
// and says it again at each Play that fails.
void WarnOfPositionFiles(const fs::path& data) {
    const platform::FolderResources resources(data);
    // Only the first fault is kept to be named, while each count that fails is collected, even if
    // a later one fails for another reason.
    std::optional<ludo::PositionFileError> first;
    std::vector<int> stopped;
    for (int players = 2; players <= 4; ++players) {
        const auto read = ludo::LoadBoardData(resources, players);
        if (const auto* error = std::get_if<ludo::PositionFileError>(&read)) {
            if (!first) first = *error;
            stopped.push_back(players);
        }
    }
    if (!first) return;
    std::string counts;
    // Joins the counts as a sentence would: 2, 3 and 4 give "2, 3 or 4", 2 and 4 give "2 or 4",
    // and a single count stands alone.
    for (std::size_t i = 0; i < stopped.size(); ++i)
        counts += (i == 0 ? "" : i + 1 == stopped.size() ? " or " : ", ") +
                  std::to_string(stopped[i]);
    cli::Warn(ludo::LUDO_PROGRAM,
              cli::DataFault(first->Message(), data) + "; matches of " + counts +
                  " players cannot start");
}

ludo::HeadlessScreen ScreenOf(const ludo::LudoOptions& options) {
    return {options.width, options.height};
}

// A missing asset folder is no failure here: its reason goes to the frame capture, and the script
// is run all the same. The commands come from the script file or, when none is named, from
// standard input.
int RunHeadless(const ludo::LudoOptions& options, const fs::path& data,
                const std::variant<fs::path, cli::NoFolder>& assets) {
    std::unique_ptr<std::istream> file;
    if (!options.script.empty()) {
        auto opened = platform::OpenToRead(options.script);
        if (const auto* fault = std::get_if<platform::FileFault>(&opened))
            return Fail("script " + options.script.string() + ": " + fault->Reason());
        file = std::move(std::get<std::unique_ptr<std::istream>>(opened));
    }
    // The reference points into the stream `file` owns when a script was opened, so `file` has to
    // live until Run returns.
    std::istream& script = file ? *file : std::cin;
    const auto* folder = std::get_if<fs::path>(&assets);
    const auto* none = std::get_if<cli::NoFolder>(&assets);
    ludo::TranscriptLog log(stdout);
    // The scene logs as it starts, before there is a target to read the time of.
    const ludo::ScriptTarget* timed = nullptr;
    // The lambda holds the variable `timed` by reference, not its value, so the assignment further
    // down reaches a log set up here; until then the time reads 0.0.
    if (options.logTimes) log.ShowTimes([&timed] { return timed ? timed->Now() : 0.0; });
    ludo::FrameCapture capture(folder ? *folder : fs::path(), none ? none->reason : "", log);
    if (options.authoring) {
        ludo::ScriptedAuthoring authoring(data, ScreenOf(options), log);
        timed = &authoring.Target();
        return ludo::ScriptRunner(authoring.Target(), log, capture,
                                  ludo::AuthoringVocabulary(ludo::AuthoringTarget::ControlNames()),
                                  stdout, stderr)
            .Run(script);
    }
    ludo::ScriptedGame game(ludo::GameSetupOf(options, data), log, ScreenOf(options));
    timed = &game.Target();
    return ludo::ScriptRunner(game.Target(), log, capture, ludo::GameVocabulary(), stdout, stderr)
        .Run(script);
}

int RunScreenshot(const ludo::LudoOptions& options, const fs::path& data, const fs::path& assets) {
    platform::NullLog log;
    ludo::ScriptedGame game(ludo::GameSetupOf(options, data), log, ScreenOf(options));
    // Without a frame count one frame runs before the picture is taken; a count of 0 runs none and
    // saves the scene as it was constructed.
    for (long i = 0; i < options.frames.value_or(1); ++i) game.Target().Frame();
    ludo::FrameCapture capture(assets, "", log);
    // Save gives back a reason only when it fails, so an empty result is success.
    if (const auto fault = capture.Save(game.Target(), options.screenshot)) return Fail(*fault);
    return cli::EXIT_DONE;
}

int Main(int argc, char** argv) {
    // Read before anything else, so the time to the first frame includes reading the options,
    // finding the folders and checking the position files.
    const auto startedAt = std::chrono::steady_clock::now();
    ludo::LudoOptions options;
    // The table is built over `options` and reading the command line fills them in, so their
    // values mean nothing before that call.
    const auto table = ludo::LudoOptionTable(options);
    // A value here is the exit status to stop with; an empty result means carry on.
    if (const auto stop = cli::ReadCommandLine(ludo::LUDO_PROGRAM, table, argc, argv)) return *stop;
    if (const auto conflict = options.Conflict())
        return cli::Fail(ludo::LUDO_PROGRAM, cli::EXIT_BAD_ARGUMENTS, *conflict);

    const auto data = cli::ResolveFolder("--data", options.data, "data", argv[0]);
    if (const auto* none = std::get_if<cli::NoFolder>(&data)) return Fail(none->reason);
    const fs::path& dataFolder = std::get<fs::path>(data);
    if (!options.authoring) WarnOfPositionFiles(dataFolder);
    const auto assets = cli::ResolveFolder("--assets", options.assets, "assets", argv[0]);
    // Headless, pictures are needed only by a screenshot, unless a folder was named; the rest
    // cannot start without them.
    const auto* noAssets = std::get_if<cli::NoFolder>(&assets);
    // Three headless cases: a folder that was found runs; none found and none named runs without
    // pictures; one named with --assets but not found falls through to the failure below. Headless
    // is decided before the screenshot option is looked at.
    if (options.headless && (options.assets.empty() || !noAssets))
        return RunHeadless(options, dataFolder, assets);
    if (noAssets) return Fail(noAssets->reason);
    const fs::path& assetFolder = std::get<fs::path>(assets);
    if (!options.screenshot.empty()) return RunScreenshot(options, dataFolder, assetFolder);

    ludo::WindowSetup window;
    window.assets = assetFolder;
    window.window.width = options.width;
    window.window.height = options.height;
    window.window.fullscreen = options.fullscreen;
    // WindowSetup would otherwise keep the moment `window` was constructed, which comes after the
    // options and folders were dealt with.
    window.startedAt = startedAt;
    if (options.authoring) return ludo::RunWindowAuthoring(dataFolder, window);
    return ludo::RunWindowGame(ludo::GameSetupOf(options, dataFolder), window);
}

}  // namespace

int main(int argc, char** argv) {
    return cli::RunProgram(ludo::LUDO_PROGRAM, [argc, argv] { return Main(argc, argv); });
}
