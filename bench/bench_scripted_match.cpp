// The recorded four-player bot match of docs/scripts/bot-match.ludo (player 0 tapped by the
// script), run by the script driver from the selection screen to the game-over screen:
//   ScriptedBotMatch       headless, game time as fast as the machine allows: wall time a match
//   DrawnBotMatchFrames    every frame also drawn at 540 x 960 by the software renderer, as the
//                          window draws: CPU time a frame (cpu_per_frame)
// and the selection screen sitting idle, drawn the same way:
//   IdleSelectionFrame     CPU time a frame

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless/FrameCapture.h"
#include "app/headless/FrameWatchedTarget.h"
#include "app/headless/ScriptRunner.h"
#include "app/headless/ScriptedGame.h"
#include "app/headless/TranscriptLog.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE{LUDO_SOURCE_DIR};
const fs::path MATCH = SOURCE / "docs" / "scripts" / "bot-match.ludo";

// The script and the seed its "#args --seed N" line names.
struct Recording {
    std::string script;
    std::uint64_t seed = 0;
};

const Recording& BotMatch() {
    static const Recording recording = [] {
        std::ifstream in(MATCH);
        if (!in) {
            std::fprintf(stderr, "bench_scripted_match: cannot read %s\n", MATCH.c_str());
            std::exit(1);
        }
        Recording read;
        std::ostringstream text;
        text << in.rdbuf();
        read.script = text.str();
        const std::size_t seed = read.script.find("#args --seed ");
        if (seed != std::string::npos) read.seed = std::stoull(read.script.substr(seed + 13));
        return read;
    }();
    return recording;
}

// Runs the match on `target` (the game's own, or one wrapping it); fails the run unless it
// ends on the game-over screen.
void RunMatch(benchmark::State& state, ludo::ScriptTarget& target, ludo::TranscriptLog& log) {
    ludo::FrameCapture capture({}, "no screenshots here", log);
    ludo::ScriptRunner runner(target, log, capture, ludo::GameVocabulary(), stdout, stderr);
    std::istringstream in(BotMatch().script);
    log.Watch("GAME OVER");
    if (runner.Run(in) != ludo::SCRIPT_DONE || !log.Seen())
        state.SkipWithError("the recorded match did not reach its game-over screen");
}

ludo::GameSetup Setup() {
    ludo::GameSetup setup;
    setup.data = SOURCE / "data";
    setup.seed = BotMatch().seed;
    return setup;
}

void ScriptedBotMatch(benchmark::State& state) {
    std::FILE* quiet = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        ludo::TranscriptLog log(quiet);
        ludo::ScriptedGame game(Setup(), log);
        RunMatch(state, game.Target(), log);
    }
    std::fclose(quiet);
}
BENCHMARK(ScriptedBotMatch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void DrawnBotMatchFrames(benchmark::State& state) {
    std::FILE* quiet = std::fopen("/dev/null", "w");
    long frames = 0;
    for (auto _ : state) {
        ludo::TranscriptLog log(quiet);
        ludo::ScriptedGame game(Setup(), log);
        platform::OffscreenRenderer renderer(game.App().Width(), game.App().Height(),
                                             SOURCE / "assets", log);
        ludo::FrameWatchedTarget drawn(game.Target(), [&] {
            renderer.Draw(game.App().Scene(), game.App().View(), game.App().ClearColor());
            ++frames;
        });
        RunMatch(state, drawn, log);
    }
    std::fclose(quiet);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["cpu_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(DrawnBotMatchFrames)->Unit(benchmark::kSecond)->Iterations(1);

// The selection screen left alone, each frame run and drawn as the window draws it: its play
// button turns and pulses without end.
void IdleSelectionFrame(benchmark::State& state) {
    std::FILE* quiet = std::fopen("/dev/null", "w");
    ludo::TranscriptLog log(quiet);
    ludo::ScriptedGame game(Setup(), log);
    platform::OffscreenRenderer renderer(game.App().Width(), game.App().Height(),
                                         SOURCE / "assets", log);
    renderer.Drawer()->Prewarm(game.App().Scene(), game.App().View());
    for (auto _ : state) {
        game.Target().Frame();
        renderer.Draw(game.App().Scene(), game.App().View(), game.App().ClearColor());
    }
    std::fclose(quiet);
}
BENCHMARK(IdleSelectionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
