// The game in a web page: `ludo` as built for the browser. The page hands it the options of
// its address (index.html?headless&seed=7 is `ludo --headless --seed 7`), and its script
// calls ludo_run_script with the lines of a script, as `ludo --headless` reads them.

#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/cli/Program.h"
#include "app/game/LudoOptions.h"
#include "app/game/LudoSetup.h"
#include "app/web/PageGame.h"
#include "app/web/PageOptions.h"
#include "platform/web/AnimationFrames.h"
#include "platform/web/PageEvents.h"

namespace {

namespace cli = ludo::cli;

constexpr int RUN_GOES_ON = -1;

// The page has one game, made by main and kept for as long as the page is open.
std::unique_ptr<ludo::PageGame> game;

// The page shows the last line of standard error, which says why.
int Stopped(int status) {
    platform::TellPage("failed");
    return status;
}

int Fail(int status, const std::string& reason) {
    return Stopped(cli::Fail(ludo::LUDO_PROGRAM, status, reason));
}

}  // namespace

// The lines of a script run on the page's game, a text of `bytes` bytes on the module's heap
// (none when it did not fit there): the run's exit status when a line ended it, RUN_GOES_ON
// otherwise.
extern "C" EMSCRIPTEN_KEEPALIVE int ludo_run_script(const char* script, double bytes) {
    if (!game) {
        std::fputs("script: no game runs in this page\n", stderr);
        return cli::EXIT_FAILED;
    }
    if (script == nullptr || bytes > static_cast<double>(ludo::PageGame::MOST_SCRIPT_BYTES))
        return game->RefuseScript(bytes);
    return game->RunScript({script, static_cast<std::size_t>(bytes)}).value_or(RUN_GOES_ON);
}

extern "C" EMSCRIPTEN_KEEPALIVE double ludo_game_seconds() {
    return game ? game->GameSeconds() : 0.0;
}

extern "C" EMSCRIPTEN_KEEPALIVE double ludo_frames_drawn() {
    return game ? static_cast<double>(game->FramesDrawn()) : 0.0;
}

int main(int argc, char** argv) {
    const auto startedAt = std::chrono::steady_clock::now();
    // The page's console shows each log line as it is written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ludo::LudoOptions options;
    const auto table = ludo::LudoOptionTable(options);
    if (const auto stop = cli::ReadCommandLine(ludo::LUDO_PROGRAM, table, argc, argv))
        return Stopped(*stop);
    if (const auto conflict = options.Conflict()) return Fail(cli::EXIT_BAD_ARGUMENTS, *conflict);
    if (const auto refused = ludo::NotForThePage(options))
        return Fail(cli::EXIT_BAD_ARGUMENTS, *refused);

    ludo::PageSetup setup;
    setup.game = ludo::GameSetupOf(options, ludo::PageGame::DATA_FOLDER);
    setup.logTimes = options.logTimes;
    setup.startedAt = startedAt;

    game = std::make_unique<ludo::PageGame>(setup);
    if (const std::string error = game->Error(); !error.empty()) {
        game.reset();  // the page's calls then find no game
        return Fail(cli::EXIT_FAILED, error);
    }
    platform::RunEveryAnimationFrame([] { return game->AnimationFrame(); });
    return cli::EXIT_DONE;
}
