// The save at a turn's end as the game makes it: MatchSave keeping a four-player match in a save
// file on the disk (a fresh folder under the system's temporary folder). The time is the
// calling thread's, the frame thread's in the game, with the write before done as it is in a
// match; global operator new is replaced by a counting one, so "allocs/save" shows the heap
// allocations that thread makes a save.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/CountingNew.h"
#include "core/SavedMatch.h"
#include "platform/files/FileSaveSlot.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/MemoryLog.h"
#include "ui/MatchSave.h"

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE{LUDO_SOURCE_DIR};

// Four players in mid-match; `turn` moves a piece, so each save differs from the last.
ludo::SavedMatch FourPlayers(int turn) {
    ludo::SavedMatch saved;
    saved.match = ludo::rules::MatchRecord::Start(4);
    saved.match.pieces[0] = {-1, 4, 30, 56};
    saved.match.pieces[1] = {13, 20, -1, 51};
    saved.match.pieces[2] = {12, -1, -1, 55};
    saved.match.pieces[3] = {-1, -1, 7, 2 + turn % 40};
    saved.match.turn = turn % 4;
    saved.mode = ludo::GameType::WithBot;
    saved.count = ludo::PlayerCount::Four;
    return saved;
}

void KeepMatchInAFile(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "ludo-bench-save-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path folder = pattern;
    {
        platform::NullLog log;
        const auto slot = platform::FileSaveSlot::Open(folder / "match.json", log);
        const platform::FolderResources data(SOURCE / "data");
        ludo::MatchSave save(*slot, data, log);
        save.KeepMatch(FourPlayers(39));  // the longest text: the buffers have grown
        int turn = 1;
        const std::uint64_t atStart = benchsupport::heapAllocations;
        for (auto _ : state) {
            save.KeepMatch(FourPlayers(turn++));
            // The slot writes on a thread of its own. In a match the next turn ends a second
            // or more later, when this write is long done.
            state.PauseTiming();
            save.Settle();
            state.ResumeTiming();
        }
        state.counters["allocs/save"] = benchmark::Counter(
            static_cast<double>(benchsupport::heapAllocations - atStart),
            benchmark::Counter::kAvgIterations);
    }
    fs::remove_all(folder);
}
BENCHMARK(KeepMatchInAFile)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
