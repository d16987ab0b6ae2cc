#include "app/sim/Simulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "app/sim/MatchTable.h"

namespace ludo {

namespace {

// Matches a thread takes at once: a match takes far longer than taking a batch, so batches
// can be small, and threads finish together.
constexpr std::uint64_t BATCH = 16;
constexpr std::chrono::milliseconds PROGRESS_PERIOD{100};

// What the threads of one run share.
struct Run {
    const BoardData& board;
    std::uint64_t matches;
    std::uint64_t seed;
    SimEngine engine;
    const Lineup& lineup;
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> stop{false};

    std::mutex mutex;  // guards everything below
    std::condition_variable finished;
    int running = 0;
    SimTotals totals;
    std::optional<SimViolation> violation;
    std::exception_ptr error;

    Run(const BoardData& board, std::uint64_t matches, std::uint64_t seed, SimEngine engine,
        const Lineup& lineup)
        : board(board), matches(matches), seed(seed), engine(engine), lineup(lineup),
          totals(board.playerCount) {}

    void Report(SimViolation found) {
        std::lock_guard lock(mutex);
        if (!violation || found.matchIndex < violation->matchIndex) violation = std::move(found);
        stop = true;
    }
};

// Plays batches until none is left. The calling thread plays too, and reports progress between
// its batches.
void PlayBatches(Run& run, const std::function<void(std::uint64_t done)>& progress = {}) {
    SimTotals totals(run.board.playerCount);
    auto reported = std::chrono::steady_clock::now();
    try {
        const std::unique_ptr<MatchTable> table =
            MakeMatchTable(run.engine, run.board, run.seed, run.lineup);
        while (!run.stop) {
            const std::uint64_t first = run.next.fetch_add(BATCH);
            if (first >= run.matches) break;
            const std::uint64_t last = std::min(first + BATCH, run.matches);
            for (std::uint64_t match = first; match < last; ++match) {
                const PlayedMatch& played = table->Play(match);
                if (played.Failed()) {
                    run.Report({match, played.Violation()});
                    break;
                }
                totals.Add(played.Result());
                run.done.fetch_add(1, std::memory_order_relaxed);
            }
            if (progress && std::chrono::steady_clock::now() - reported >= PROGRESS_PERIOD) {
                progress(run.done);
                reported = std::chrono::steady_clock::now();
            }
        }
    } catch (...) {
        std::lock_guard lock(run.mutex);
        if (!run.error) run.error = std::current_exception();
        run.stop = true;
    }
    std::lock_guard lock(run.mutex);
    run.totals.Merge(totals);
    if (--run.running == 0) run.finished.notify_all();
}

}  // namespace

SimOutcome RunSimulation(const BoardData& board, std::uint64_t matches, std::uint64_t seed,
                         int threads, SimEngine engine, const Lineup& lineup,
                         const std::function<void(std::uint64_t done)>& progress) {
    Run run(board, matches, seed, engine, lineup);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> helpers;
    // More threads than matches would only build tables that play nothing. The calling thread
    // is one of them, so a run on one thread starts none.
    const auto threadsWanted = static_cast<int>(std::min<std::uint64_t>(threads, matches));
    run.running = 1;
    for (int t = 1; t < threadsWanted; ++t) {
        std::lock_guard lock(run.mutex);
        ++run.running;
        try {
            helpers.emplace_back([&run] { PlayBatches(run); });
        } catch (...) {
            // No thread to be had: stop the others and say why.
            --run.running;
            run.stop = true;
            if (!run.error) run.error = std::current_exception();
            break;
        }
    }
    PlayBatches(run, progress);
    {
        std::unique_lock lock(run.mutex);
        while (!run.finished.wait_for(lock, PROGRESS_PERIOD, [&] { return run.running == 0; }))
            if (progress) {
                lock.unlock();
                progress(run.done);
                lock.lock();
            }
    }
    for (std::thread& helper : helpers) helper.join();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (run.error) std::rethrow_exception(run.error);
    return SimOutcome{std::move(run.totals), elapsed.count(), std::move(run.violation)};
}

}  // namespace ludo
