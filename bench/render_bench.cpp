// Drawing stage 1 at its busiest (the crowd of the stage benchmark) at 540 x 960, with no pacing and no vsync:
// SDL's software renderer onto a surface, and the accelerated renderer of a hidden window where this machine has
// one; and the stage as it plays, in software. Only the drawing is timed; "fps" is frames drawn per second, and
// "allocs_per_frame" counts the heap allocations of the drawing (a steady frame makes none).
#include "bench/AllocationCounter.h"
#include "bench/Stage1Crowd.h"
#include "platform/sdl/OffscreenRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
using namespace stage1;
constexpr int kWidth = 540, kHeight = 960;

void drawBusyStage(benchmark::State& state, OffscreenRenderer::Kind kind) {
    Crowd crowd;
    busyStage(crowd);
    OffscreenRenderer renderer;
    std::string why;
    if (!renderer.open(kind, kWidth, kHeight, why)) {
        state.SkipWithError(why.c_str());
        Engine::resetAll();
        return;
    }
    // The first frames fill the text cache and the painter's buffers.
    for (int i = 0; i < 30; ++i) renderer.drawFrame();
    double drawn = 0;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        keepHeroAlive();
        crowd.topUp();
        tick();
        state.ResumeTiming();
        const long long before = allocationCount();
        renderer.drawFrame();
        allocations += allocationCount() - before;
        drawn += 1;
    }
    state.counters["fps"] = benchmark::Counter(drawn, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / std::max(1.0, drawn);
    state.SetLabel(renderer.name());
    Engine::resetAll();
}

// The stage as it plays, past its first minute and a half (waves, allies, effects), drawn in software.
void BM_DrawStageAsPlayedSoftware(benchmark::State& state) {
    loadStage(11);
    for (int i = 0; i < 85 * 60; ++i) {
        keepHeroAlive();
        tick();
    }
    OffscreenRenderer renderer;
    std::string why;
    if (!renderer.open(OffscreenRenderer::Kind::Software, kWidth, kHeight, why)) {
        state.SkipWithError(why.c_str());
        Engine::resetAll();
        return;
    }
    // The first frames fill the text cache and the painter's buffers.
    for (int i = 0; i < 30; ++i) renderer.drawFrame();
    double drawn = 0;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        keepHeroAlive();
        tick();
        state.ResumeTiming();
        const long long before = allocationCount();
        renderer.drawFrame();
        allocations += allocationCount() - before;
        drawn += 1;
    }
    state.counters["fps"] = benchmark::Counter(drawn, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / std::max(1.0, drawn);
    state.SetLabel(renderer.name());
    Engine::resetAll();
}

void BM_DrawBusyStageSoftware(benchmark::State& state) { drawBusyStage(state, OffscreenRenderer::Kind::Software); }
void BM_DrawBusyStageAccelerated(benchmark::State& state) {
    drawBusyStage(state, OffscreenRenderer::Kind::Accelerated);
}

// Within the stage's first 79 s, before its checkpoint writes the save.
BENCHMARK(BM_DrawBusyStageSoftware)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_DrawBusyStageAccelerated)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_DrawStageAsPlayedSoftware)->Unit(benchmark::kMillisecond)->Iterations(600);
} // namespace

BENCHMARK_MAIN();
