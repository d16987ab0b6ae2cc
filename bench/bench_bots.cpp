// One decision of a computer player of each level, on positions met in real matches: the
// mean CPU time a decision is Google Benchmark's CPU time; "rolls/decision" the turns its
// search played, "worst_ms" the CPU time of the slowest decision of a search level and
// "allocs/decision" the heap allocations a decision. The
// positions are every turn of two- and four-player matches of the game's rule whose mover had
// two moves or more to choose from, each once, in match order.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <variant>
#include <vector>

#include "bench/CountingNew.h"
#include "board/BoardData.h"
#include "core/bots/ComputerPlayer.h"
#include "core/bots/DistinctMoves.h"
#include "core/rules/BoardCells.h"
#include "core/rules/BotChoice.h"
#include "core/rules/BotTurn.h"
#include "core/rules/TurnRules.h"
#include "platform/files/FolderResources.h"

namespace {

using ludo::bots::BotLevel;

constexpr int POSITION_MATCHES = 20;
constexpr std::uint64_t DICE_SEED = 1;
constexpr std::uint64_t THINKING_SEED = 2;

struct Position {
    ludo::rules::MatchRecord match;
    ludo::rules::CellOccupancy cells;
    int value = 0;
    ludo::rules::PieceSet movable;
};

// The routes of a match of `players` on the shipped board, made once.
const ludo::rules::MatchRoutes& Routes(int players) {
    static const auto load = [](int count) {
        const platform::FolderResources resources(std::filesystem::path(LUDO_SOURCE_DIR) / "data");
        auto loaded = ludo::LoadBoardData(resources, count);
        if (const auto* error = std::get_if<ludo::PositionFileError>(&loaded)) {
            std::fprintf(stderr, "bench_bots: %s\n", error->Message().c_str());
            std::exit(1);
        }
        return ludo::rules::MatchRoutes(std::get<ludo::BoardData>(loaded).routes,
                                        ludo::rules::SAFE_CELLS);
    };
    static const ludo::rules::MatchRoutes two = load(2);
    static const ludo::rules::MatchRoutes four = load(4);
    return players == 2 ? two : four;
}

const std::vector<Position>& Positions(int players) {
    static const auto gather = [](int count) {
        std::vector<Position> positions;
        const ludo::rules::MatchRoutes& routes = Routes(count);
        platform::SeededRandom random(DICE_SEED);
        for (int played = 0; played < POSITION_MATCHES; ++played) {
            ludo::rules::MatchRecord match = ludo::rules::MatchRecord::Start(count);
            ludo::rules::CellOccupancy cells;
            while (!ludo::rules::IsGameOver(match))
                ludo::rules::PlayTurn(match, cells, routes, random,
                                      [&](const ludo::rules::MatchRecord& now, int player,
                                          int value, ludo::rules::PieceSet movable) {
                                          if (!ludo::bots::DistinctMoves(now, player, movable)
                                                   .IsSingle())
                                              positions.push_back({now, cells, value, movable});
                                          return ludo::rules::BotChoice(now, cells, routes, player,
                                                                        value, movable);
                                      });
        }
        return positions;
    };
    static const std::vector<Position> two = gather(2);
    static const std::vector<Position> four = gather(4);
    return players == 2 ? two : four;
}

// The CPU time this thread has used: a busy machine's other work stays out of it.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Times each decision too when `timeEach`, which costs as much as a decision of the
// quicker levels.
void Decide(benchmark::State& state, BotLevel level, int players, int thinkMilliseconds,
            bool timeEach) {
    const std::vector<Position>& positions = Positions(players);
    const auto computer = ludo::bots::MakeComputerPlayer(
        level, Routes(players), THINKING_SEED,
        ludo::bots::SearchBudget::ForMilliseconds(thinkMilliseconds));
    std::size_t next = 0;
    double worst = 0.0;
    const std::uint64_t allocationsBefore = benchsupport::heapAllocations;
    for (auto _ : state) {
        const Position& at = positions[next];
        next = (next + 1) % positions.size();
        const double start = timeEach ? ThreadMilliseconds() : 0.0;
        benchmark::DoNotOptimize(
            computer->ChoosePiece(at.match, at.cells, at.match.turn, at.value, at.movable));
        if (timeEach) worst = std::max(worst, ThreadMilliseconds() - start);
    }
    const ludo::bots::ThinkingCost& cost = computer->Cost();
    state.counters["rolls/decision"] = cost.RollsPerDecision();
    if (timeEach) state.counters["worst_ms"] = worst;
    state.counters["allocs/decision"] =
        static_cast<double>(benchsupport::heapAllocations - allocationsBefore) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["positions"] = static_cast<double>(positions.size());
}

void BM_Easy(benchmark::State& state) {
    Decide(state, BotLevel::Easy, static_cast<int>(state.range(0)), 0, false);
}
void BM_Normal(benchmark::State& state) {
    Decide(state, BotLevel::Normal, static_cast<int>(state.range(0)), 0, false);
}
void BM_Hard(benchmark::State& state) {
    Decide(state, BotLevel::Hard, static_cast<int>(state.range(0)), 0, true);
}
void BM_Expert(benchmark::State& state) {
    Decide(state, BotLevel::Expert, static_cast<int>(state.range(0)),
           static_cast<int>(state.range(1)), true);
}

BENCHMARK(BM_Easy)->Arg(2)->Arg(4)->ArgName("players");
BENCHMARK(BM_Normal)->Arg(2)->Arg(4)->ArgName("players");
BENCHMARK(BM_Hard)->Arg(2)->Arg(4)->ArgName("players");
BENCHMARK(BM_Expert)
    ->ArgsProduct({{2, 4}, {1, 5, 20}})
    ->ArgNames({"players", "ms"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
