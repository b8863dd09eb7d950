// The whole mission as the autopilot flies it headless from an empty data directory, on "Normal" (won when it reaches
// the reward room): game time against real time, the process's peak memory, and for each stage its busiest frame of
// logic and physics (CPU time of the frame loop, the autopilot left out) against the 16.7 ms budget, apart from the
// frames that load it, and the allocations of its steady frames (past its first minute, leaving out the frames that
// log: saves, checkpoints). With QEL_ALLOC_TRACE=1 the call stacks of those allocations are printed at the end, by
// stage.
#include "app/Autopilot.h"
#include "bench/AllocationCounter.h"
#include "content/Content.h"
#include "content/sounds/GameSounds.h"
#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"
#include "game/core/SharedState.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {
constexpr long long kFrameLimit = 216000;
// A stage's first minute fills its pools; the frames after it should allocate nothing.
constexpr long long kWarmFrames = 60 * 60;
// A stage's first frames start its objects and build its pools: a load, reported on its own.
constexpr long long kLoadFrames = 30;

struct StageFigures {
    long long frames = 0;
    long long steadyFrames = 0;
    long long steadyAllocs = 0;
    double busiestMs = 0;
    double loadMs = 0;
};

void BM_MissionHeadless(benchmark::State& state) {
    const uint64_t seed = static_cast<uint64_t>(state.range(0));
    const auto data = std::filesystem::temp_directory_path() / ("qel-bench-mission-" + std::to_string(seed));
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        Log::setEcho(false);
        Application::setPersistentDataPath(data.string());
        registerContent();
        Engine::resetAll();
        restoreSharedDefaults();
        Random::seed(seed);
        Autopilot pilot(AutopilotDifficulty::Normal, true);
        SceneManager::loadScene("QelSplash");

        std::map<std::string, StageFigures> stages;
        std::string scene;
        long long inScene = 0, frame = 0;
        bool won = false;
        const auto start = std::chrono::steady_clock::now();
        measureAllocations(true);
        while (frame < kFrameLimit && !Application::quitRequested) {
            const long long allocsBefore = allocationCount();
            const size_t logBefore = Log::entries().size();
            traceFrameBegin();
            Input::beginFrame();
            ++frame;
            pilot.feed(frame);
            const double frameStart = threadCpuMs();
            FrameLoop::tick(1.0f / 60.0f);
            const double ms = threadCpuMs() - frameStart;
            const long long allocs = allocationCount() - allocsBefore;
            const Scene* active = SceneManager::activeScene();
            const std::string& now = active ? active->name() : scene;
            if (now != scene) {
                scene = now;
                inScene = 0;
                if (scene == "QelRewardScene") won = true;
            }
            ++inScene;
            // The stages are the scenes named "QelPScene1-FP" and on; cutscenes and screens are left out.
            if (scene.rfind("QelPScene", 0) != 0) {
                traceFrameDrop();
                continue;
            }
            const auto stage = stages.try_emplace(scene).first;
            StageFigures& s = stage->second;
            ++s.frames;
            if (inScene <= kLoadFrames) s.loadMs = std::max(s.loadMs, ms);
            else s.busiestMs = std::max(s.busiestMs, ms);
            // A frame that logs (a save written, a checkpoint) does something once, not steadily.
            if (inScene > kWarmFrames && Log::entries().size() == logBefore) {
                ++s.steadyFrames;
                s.steadyAllocs += allocs;
                traceFrameKeep(stage->first.c_str());
            } else {
                traceFrameDrop();
            }
        }
        measureAllocations(false);
        printAllocationTrace(stderr);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double game = static_cast<double>(frame) / 60.0;
        state.counters["game_seconds"] = game;
        state.counters["wall_seconds"] = wall;
        state.counters["realtime_x"] = game / wall;
        // Whether the figures are those of a whole mission: a lost run ends at the game over.
        state.counters["mission_won"] = won ? 1 : 0;
        for (const auto& [name, s] : stages) {
            state.counters[name + "_busiest_ms"] = s.busiestMs;
            state.counters[name + "_load_ms"] = s.loadMs;
            state.counters[name + "_budget_ratio"] = s.busiestMs / kFrameBudgetMs;
            state.counters[name + "_allocs_per_steady_frame"] =
                s.steadyFrames ? static_cast<double>(s.steadyAllocs) / static_cast<double>(s.steadyFrames) : -1;
        }
        Engine::resetAll();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(data);
}
} // namespace

// The seeds are 3 and 8, or those listed in QEL_MISSION_SEEDS ("1,2,5").
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    auto* mission = benchmark::RegisterBenchmark("BM_MissionHeadless", BM_MissionHeadless);
    mission->Unit(benchmark::kMillisecond)->Iterations(1);
    const char* list = std::getenv("QEL_MISSION_SEEDS");
    if (!list || !*list) list = "3,8";
    for (const char* p = list; *p;) {
        char* end = nullptr;
        const long long seed = std::strtoll(p, &end, 10);
        if (end == p || seed < 0 || (*end && *end != ',')) {
            std::fprintf(stderr, "QEL_MISSION_SEEDS: '%s' is not a list of seeds such as 1,2,5\n", list);
            return 2;
        }
        mission->Arg(seed);
        p = *end ? end + 1 : end;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
