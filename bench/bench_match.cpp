// Whole four-player bot matches, one table per thread, on each engine: matches per second is
// items per second, and "rolls/match" gives the rolls behind each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <variant>

#include "app/sim/MatchTable.h"
#include "board/BoardData.h"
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

void PlayMatches(benchmark::State& state, ludo::SimEngine engine) {
    const std::unique_ptr<ludo::MatchTable> table =
        ludo::MakeMatchTable(engine, FourPlayerBoard(), RUN_SEED);
    // Each thread plays its own run of matches.
    std::uint64_t match = static_cast<std::uint64_t>(state.thread_index()) << 40;
    std::uint64_t rolls = 0;
    for (auto _ : state) {
        const ludo::PlayedMatch& played = table->Play(match++);
        if (played.Failed()) {
            state.SkipWithError("a match broke a rule of the game");
            break;
        }
        rolls += static_cast<std::uint64_t>(played.Result().turns);
    }
    state.SetItemsProcessed(state.iterations());
    const double matches = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["rolls/match"] =
        benchmark::Counter(static_cast<double>(rolls) / matches, benchmark::Counter::kAvgThreads);
}

void BM_KernelMatch(benchmark::State& state) { PlayMatches(state, ludo::SimEngine::Kernel); }
void BM_GameMatch(benchmark::State& state) { PlayMatches(state, ludo::SimEngine::Game); }

BENCHMARK(BM_KernelMatch)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_GameMatch)->ThreadRange(1, 8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
