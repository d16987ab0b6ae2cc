// Whole four-player matches on one table per thread: matches per second is items per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <variant>

#include "board/BoardData.h"
#include "app/sim/MatchTable.h"
#include "platform/files/FolderResources.h"

namespace {

constexpr std::uint64_t RUN_SEED = 1;

const ludo::BoardData& FourPlayerBoard() {
    static const ludo::BoardData board = [] {
        const platform::FolderResources resources(std::filesystem::path(LUDO_SOURCE_DIR) / "data");
        auto loaded = ludo::LoadBoardData(resources, 4);
        if (const auto* error = std::get_if<ludo::PositionFileError>(&loaded)) {
            std::fprintf(stderr, "bench_match: %s\n", error->Message().c_str());
            std::exit(1);
        }
        return std::get<ludo::BoardData>(std::move(loaded));
    }();
    return board;
}

void BM_FourPlayerMatch(benchmark::State& state) {
    ludo::MatchTable table(FourPlayerBoard(), RUN_SEED);
    // Each thread plays its own run of matches.
    std::uint64_t match = static_cast<std::uint64_t>(state.thread_index()) << 40;
    std::uint64_t turns = 0;
    for (auto _ : state) {
        const ludo::MatchRecorder& recorder = table.Play(match++);
        if (recorder.Failed()) {
            state.SkipWithError("a match broke a rule of the game");
            break;
        }
        turns += static_cast<std::uint64_t>(recorder.Result().turns);
    }
    state.SetItemsProcessed(state.iterations());
    const double played = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["turns/match"] =
        benchmark::Counter(static_cast<double>(turns) / played, benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_FourPlayerMatch)->ThreadRange(1, 8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
