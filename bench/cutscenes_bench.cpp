// The cutscenes as they play, with heap allocations counted per frame: the opening once the squad has gathered and
// its lines run, the Ripper cutscene with the villain's ship in the field, the snake's appearance, and the game
// over's farewell.
#include "bench/AllocationCounter.h"
#include "content/Content.h"
#include "content/sounds/GameSounds.h"
#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"
#include "game/core/SharedState.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
void tick() {
    Input::beginFrame();
    FrameLoop::tick(1.0f / 60.0f);
}

void load(const char* scene) {
    Log::setEcho(false);
    Application::setPersistentDataPath((std::filesystem::temp_directory_path() / "qel-bench-data").string());
    registerContent();
    Engine::resetAll();
    restoreSharedDefaults();
    Random::seed(3);
    SceneManager::loadScene(scene);
}

// Past the banner (dismissed by a double tap at 5 s) and the squad's arrival; the measure covers the last lines.
void BM_OpeningAsPlayed(benchmark::State& state) {
    load("QelPIntroScene1-FP");
    for (int i = 0; i < 300; ++i) tick();
    for (int press = 0; press < 2; ++press) {
        Input::beginFrame();
        Input::fingerDown(0, {540, 900});
        FrameLoop::tick(1.0f / 60.0f);
        Input::beginFrame();
        Input::fingerUp(0);
        FrameLoop::tick(1.0f / 60.0f);
    }
    for (int i = 0; i < 120 + 26 * 60; ++i) tick();
    measuredFrames(state, tick);
    Engine::resetAll();
}
BENCHMARK(BM_OpeningAsPlayed)->Unit(benchmark::kMicrosecond)->Iterations(360);

// The villain's ship gliding in over the squad, its warnings and music, and the last lines.
void BM_Intro3AsPlayed(benchmark::State& state) {
    load("QelPIntroScene3-FP");
    for (int i = 0; i < 28 * 60; ++i) tick();
    measuredFrames(state, tick);
    Engine::resetAll();
}
BENCHMARK(BM_Intro3AsPlayed)->Unit(benchmark::kMicrosecond)->Iterations(600);
// The ground torn open, the snake surfacing and gliding, its dive.
void BM_Intro2AsPlayed(benchmark::State& state) {
    load("QelPIntroScene2-FP");
    for (int i = 0; i < 15 * 60; ++i) tick();
    measuredFrames(state, tick);
    Engine::resetAll();
}
BENCHMARK(BM_Intro2AsPlayed)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The farewell and its wingman's fly-by, up to the fade to the menu.
void BM_GameOverAsPlayed(benchmark::State& state) {
    load("QelGameOver");
    for (int i = 0; i < 4 * 60; ++i) tick();
    measuredFrames(state, tick);
    Engine::resetAll();
}
BENCHMARK(BM_GameOverAsPlayed)->Unit(benchmark::kMicrosecond)->Iterations(240);
} // namespace

BENCHMARK_MAIN();
