// A busy snake-stage frame: the two snakes taking turns at the ship as it sweeps across the belt, with 30 small
// enemies and 240 shots about them, and heap allocations counted per frame.
#include "bench/AllocationCounter.h"
#include "content/Content.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/LandscapeEnemyTemplates.h"
#include "content/templates/PlayerShotTemplates.h"
#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/FPPoolID.h"
#include "game/core/GameController.h"
#include "game/core/SharedState.h"
#include "game/player/LandscapePlayerLifeController.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {
constexpr int kEnemies = 30;
constexpr int kShots = 240;

struct Crowd {
    std::vector<Ref<GameObject>> enemies;
    std::vector<Ref<GameObject>> shots;

    // Keeps the belt full: whatever was killed, expired or left the boundary is handed out again.
    void topUp() {
        for (size_t i = 0; i < enemies.size(); ++i) {
            if (enemies[i] && enemies[i]->activeSelf()) continue;
            enemies[i] = hand(i % 3 == 0 ? LEnemyB : LEnemy, {Random::range(-2.0f, 11.0f), 0, Random::range(-4.2f, 4.2f)});
        }
        for (size_t i = 0; i < shots.size(); ++i) {
            if (shots[i] && shots[i]->activeSelf()) continue;
            // Half the shots are the hero's, flying right; half the enemies', flying left.
            bool hero = i % 2 == 0;
            Vector3 p{hero ? Random::range(-9.0f, 4.0f) : Random::range(-4.0f, 11.0f), 0, Random::range(-5.0f, 5.0f)};
            shots[i] = hand(hero ? PlayerShotLandscapeLV1 : ShotEL, p,
                            hero ? Quaternion::euler(0, 0, 270) : Quaternion::identity());
        }
    }
    static GameObject* hand(const Template& t, Vector3 p, Quaternion r = Quaternion::identity()) {
        GameObject* g = Pool::get(t)->handOut(p, r);
        if (auto* id = g->getComponent<FPPoolID>()) id->objetoPadre = &t;
        return g;
    }
};

// The hero stays alive, and the snake never falls low enough to retreat: it keeps coming up and attacking, and no
// checkpoint writes the save while frames are measured.
void keepFightGoing() {
    if (GameObject* ship = GameController::InstanciaMainPlayer.get())
        if (auto* life = ship->getComponent<LandscapePlayerLifeController>()) life->PlayerHealth = 1e9f;
    GameController::muerteJugador = false;
    if (LandsapeGameController::vidaActualSerpiente < 25) LandsapeGameController::vidaActualSerpiente = 28;
}

// A finger on the ship's pad, sweeping it across the belt and back every 6 s.
struct Sweep {
    int frame = 0;
    void step() {
        constexpr float kFingerY = 1920 - 1056; // 1.5 behind the ship, which rests at x 0.5
        const float z = 4.0f * std::sin(static_cast<float>(frame) / 60.0f * 2.0f * 3.14159265f / 6.0f);
        const Vector2 at{540 - 96 * z, kFingerY};
        if (frame == 0) Input::fingerDown(0, {540, kFingerY});
        else Input::fingerMove(0, at);
        ++frame;
    }
};

void tick(Sweep* sweep) {
    Input::beginFrame();
    if (sweep) sweep->step();
    FrameLoop::tick(1.0f / 60.0f);
}

void loadStage(uint64_t seed) {
    Log::setEcho(false);
    Application::setPersistentDataPath((std::filesystem::temp_directory_path() / "qel-bench-data").string());
    registerContent();
    Engine::resetAll();
    restoreSharedDefaults();
    Random::seed(seed);
    SceneManager::loadScene("QelPScene2-FP");
}

void BM_Stage2BusyFrame(benchmark::State& state) {
    loadStage(7);
    // The entry flight, then the finger takes the ship; the snake comes once wave 1 is through (about 30 s).
    for (int i = 0; i < 300; ++i) tick(nullptr);
    Sweep sweep;
    for (int i = 0; i < 60 * 30; ++i) {
        keepFightGoing();
        tick(&sweep);
    }
    Crowd crowd;
    crowd.enemies.resize(kEnemies);
    crowd.shots.resize(kShots);
    // Warm up through several turns of both snakes, until every pool and buffer has reached its working size.
    for (int i = 0; i < 60 * 40; ++i) {
        keepFightGoing();
        crowd.topUp();
        tick(&sweep);
    }
    measuredFrames(state, [&] {
        keepFightGoing();
        crowd.topUp();
        tick(&sweep);
    });
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    state.counters["live_objects"] = static_cast<double>(live.size());
    state.counters["snake_life"] = LandsapeGameController::vidaActualSerpiente;
    state.counters["stage_time"] = GameController::contadorTiempoFase;
    Engine::resetAll();
}
BENCHMARK(BM_Stage2BusyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
} // namespace

BENCHMARK_MAIN();
