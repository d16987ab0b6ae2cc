// Whole four-player bot matches, one table per thread, on each engine: matches per second is
// items per second, "rolls/match" gives the rolls behind each, and "allocs/roll" the heap
// allocations of a match in steady state, which the kernel must not make.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <variant>

#include "app/sim/MatchTable.h"
#include "bench/CountingNew.h"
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

// Returns the heap allocations per roll.
double PlayMatches(benchmark::State& state, ludo::SimEngine engine) {
    const std::unique_ptr<ludo::MatchTable> table =
        ludo::MakeMatchTable(engine, FourPlayerBoard(), RUN_SEED);
    // Each thread plays its own run of matches, the first one to warm up.
    std::uint64_t match = static_cast<std::uint64_t>(state.thread_index()) << 40;
    table->Play(match++);
    std::uint64_t rolls = 0;
    const std::uint64_t allocationsBefore = benchsupport::heapAllocations;
    for (auto _ : state) {
        const ludo::PlayedMatch& played = table->Play(match++);
        if (played.Failed()) {
            state.SkipWithError("a match broke a rule of the game");
            break;
        }
        rolls += static_cast<std::uint64_t>(played.Result().turns);
    }
    const double allocationsPerRoll =
        static_cast<double>(benchsupport::heapAllocations - allocationsBefore) /
        static_cast<double>(std::max<std::uint64_t>(1, rolls));
    state.SetItemsProcessed(state.iterations());
    const double matches = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["rolls/match"] =
        benchmark::Counter(static_cast<double>(rolls) / matches, benchmark::Counter::kAvgThreads);
    state.counters["allocs/roll"] =
        benchmark::Counter(allocationsPerRoll, benchmark::Counter::kAvgThreads);
    return allocationsPerRoll;
}

void BM_KernelMatch(benchmark::State& state) {
    if (PlayMatches(state, ludo::SimEngine::Kernel) > 0.0)
        state.SkipWithError("a match on the kernel allocated on the heap");
}
void BM_GameMatch(benchmark::State& state) { PlayMatches(state, ludo::SimEngine::Game); }

BENCHMARK(BM_KernelMatch)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_GameMatch)->ThreadRange(1, 8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
