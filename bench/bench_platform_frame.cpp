// One frame of the platform in steady state: the scheduler resumes what is due among 50
// pending sequences, then 200 endless tweens advance. Global operator new is replaced by a
// counting one, so the "allocs/frame" counter shows any heap allocation made per frame.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/CountingNew.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Scheduler.h"
#include "platform/sequence/Sequence.h"
#include "platform/tween/TweenSystem.h"

namespace {

constexpr int TWEENS = 200;
constexpr int SEQUENCES = 50;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int WARM_UP_FRAMES = 600;  // every sequence has resumed, every vector has its size

// A piece walking one cell per wait, the way the rules step a move.
platform::Sequence Walk(platform::ObjectRef piece, double seconds) {
    for (;;) {
        co_await platform::Wait(seconds);
        piece->localPosition.x += 0.36f;
        if (piece->localPosition.x > 5.0f) piece->localPosition.x = -5.0f;
    }
}

// The kinds of endless tween the game runs: pulses, spins, colour fades, hops.
void StartTween(platform::TweenSystem& tweens, platform::ObjectRef object, int i) {
    const float seconds = 0.5f + 0.01f * static_cast<float>(i % 50);
    const auto endless = [seconds](platform::Ease ease, float delay = 0.0f) {
        return platform::TweenSpec{
            .duration = seconds, .ease = ease, .delay = delay, .repeat = platform::ENDLESS};
    };
    switch (i % 5) {
        case 0: tweens.Scale(object, {0.4f, 0.4f}, endless(platform::Ease::Punch)); break;
        case 1:
            tweens.RotateAround(object, {0.0f, 0.0f, 1.0f}, 180.0f,
                                endless(platform::Ease::OutCubic));
            break;
        case 2: tweens.RotateZ(object, -720.0f, endless(platform::Ease::OutQuart)); break;
        case 3:
            tweens.Tint(object, {0.2f, 0.8f, 0.4f, 1.0f}, endless(platform::Ease::Linear, 0.1f));
            break;
        default: tweens.Move(object, {1.0f, 2.0f, 0.0f}, endless(platform::Ease::OutCirc)); break;
    }
}

void BM_PlatformFrame(benchmark::State& state) {
    const std::uint64_t atStart = benchsupport::heapAllocations;
    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    const platform::ObjectRef board = scene.Create("Board");
    for (int i = 0; i < TWEENS; ++i) {
        const platform::ObjectRef object = scene.Create("Tweened" + std::to_string(i), board);
        object->sprite.emplace().sprite = scene.LoadSprite("pieces/red");
        StartTween(tweens, object, i);
    }
    for (int i = 0; i < SEQUENCES; ++i) {
        const platform::ObjectRef piece = scene.Create("Walker" + std::to_string(i), board);
        scheduler.Start(Walk(piece, 0.05 + 0.02 * i));
    }
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        scheduler.Advance(FRAME);
        tweens.Update(FRAME);
    }
    if (benchsupport::heapAllocations == atStart) {
        state.SkipWithError(
            "the counting operator new is not in use: setting up allocated nothing");
        return;
    }

    std::uint64_t allocated = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchsupport::heapAllocations;
        scheduler.Advance(FRAME);
        tweens.Update(FRAME);
        allocated += benchsupport::heapAllocations - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    state.counters["tweens"] = static_cast<double>(tweens.RunningCount());
    state.counters["sequences"] = static_cast<double>(scheduler.PendingCount());
    if (allocated != 0) state.SkipWithError("the frame allocated on the heap");
}
BENCHMARK(BM_PlatformFrame);

}  // namespace

BENCHMARK_MAIN();
