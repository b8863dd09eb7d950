// A busy stage-1 frame: 60 enemy ships and hazards, 400 shots and their effects, with heap allocations counted per frame.
#include "bench/AllocationCounter.h"
#include "bench/Stage1Crowd.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
using namespace stage1;

void BM_Stage1BusyFrame(benchmark::State& state) {
    Crowd crowd;
    busyStage(crowd);
    measuredFrames(state, [&] {
        keepHeroAlive();
        crowd.topUp();
        tick();
    });
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    state.counters["live_objects"] = static_cast<double>(live.size());
    state.counters["score"] = GameController::puntuacionJugador;
    // What is on the field at the end of a frame, before the next top-up.
    int ships = 0, bolts = 0;
    for (auto& e : crowd.enemies) ships += e && e->activeSelf() ? 1 : 0;
    for (auto& s : crowd.shots) bolts += s && s->activeSelf() ? 1 : 0;
    state.counters["enemies_alive"] = ships;
    state.counters["shots_alive"] = bolts;
    Engine::resetAll();
}
// A fixed count keeps the measure inside the first 79 s on any machine: the checkpoint there writes the save.
BENCHMARK(BM_Stage1BusyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The stage as it plays, waves and all, with the hero kept alive: after the first minute every
// pool has met its wave, and the frames of the next minutes must not allocate. The measure starts past the
// checkpoint at 79 s and ends before the one at 197 s, since each writes the save.
void BM_Stage1AsPlayed(benchmark::State& state) {
    loadStage(11);
    for (int i = 0; i < 85 * 60; ++i) {
        keepHeroAlive();
        tick();
    }
    measuredFrames(state, [] {
        keepHeroAlive();
        tick();
    });
    state.counters["frames"] = static_cast<double>(state.iterations());
    state.counters["stage_time"] = GameController::contadorTiempoFase;
    Engine::resetAll();
}
BENCHMARK(BM_Stage1AsPlayed)->Unit(benchmark::kMicrosecond)->Iterations(6000);
} // namespace

BENCHMARK_MAIN();
