// A busy stage-1 frame: 60 enemy ships and hazards, 400 shots and their effects, with heap allocations counted per frame.
#include "bench/AllocationCounter.h"
#include "content/Content.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/HazardTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/PlayerShotTemplates.h"
#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"
#include "game/core/FPPoolID.h"
#include "game/core/GameController.h"
#include "game/core/SharedState.h"
#include "game/player/PlayerLifeController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {
constexpr int kEnemies = 60;
constexpr int kShots = 400;

struct Crowd {
    std::vector<Ref<GameObject>> enemies;
    std::vector<Ref<GameObject>> shots;

    // Keeps the field full: whatever was killed, expired or left the boundary is handed out again.
    void topUp() {
        static const Template* kinds[] = {&EnemyShipA, &EnemyShipB, &EnemyShipC, &EnemyShipD, &SpecialTank,
                                          &Asteroid,   &BIGAsteroid, &Meteor,     &Separator,  &EnemyShipA};
        constexpr size_t kKinds = sizeof(kinds) / sizeof(kinds[0]);
        for (size_t i = 0; i < enemies.size(); ++i) {
            if (enemies[i] && enemies[i]->activeSelf()) continue;
            const Template& t = *kinds[i % kKinds];
            Vector3 p{Random::range(-4.5f, 4.5f), 5, Random::range(-2.0f, 11.0f)};
            enemies[i] = hand(t, p);
        }
        for (size_t i = 0; i < shots.size(); ++i) {
            if (shots[i] && shots[i]->activeSelf()) continue;
            // Half the shots are the hero's, climbing; half the enemies', falling.
            bool hero = i % 2 == 0;
            const Template& t = hero ? PlayerShotLV1 : (i % 4 == 1 ? ShotE : ShotENeedle);
            Vector3 p{Random::range(-5.0f, 5.0f), 5, hero ? Random::range(-13.0f, 4.0f) : Random::range(-4.0f, 15.0f)};
            shots[i] = hand(t, p);
        }
    }
    static GameObject* hand(const Template& t, Vector3 p) {
        GameObject* g = Pool::get(t)->handOut(p, Quaternion::identity());
        if (auto* id = g->getComponent<FPPoolID>()) id->objetoPadre = &t;
        return g;
    }
};

void keepHeroAlive() {
    if (GameObject* ship = GameController::InstanciaMainPlayer.get())
        // Deep enough for any ram of a crowded frame (worn separators heal what touches them, so rams can grow
        // huge); the life component cuts it back to its maximum at the end of each frame.
        if (auto* life = ship->getComponent<PlayerLifeController>()) life->PlayerHealth = 1e9f;
    GameController::muerteJugador = false;
}

void tick() {
    Input::beginFrame();
    FrameLoop::tick(1.0f / 60.0f);
}

// A fresh run of the first stage, as the game starts it.
void loadStage(uint64_t seed) {
    Log::setEcho(false);
    // A death in the stage saves; keep that away from the player's own save.
    Application::setPersistentDataPath((std::filesystem::temp_directory_path() / "qel-bench-data").string());
    registerContent();
    registerSoundLengths(); // as the game does at start-up: a clip of unknown length is reported when first played
    Engine::resetAll();
    restoreSharedDefaults();
    Random::seed(seed);
    SceneManager::loadScene("QelPScene1-FP");
}

void BM_Stage1BusyFrame(benchmark::State& state) {
    loadStage(7);
    for (int i = 0; i < 30; ++i) tick();

    // The hero is hit far more often here than in play; give its hit flash a pool of that size.
    Pool::get(ShipHitFX)->prewarm(60);
    // The crowd breaks far more asteroids than the waves do, and its separators fly beside the waves' own.
    Pool::get(FxAsteroidDust)->prewarm(40);
    Pool::get(Separator)->prewarm(12);
    // Each flash rides on the ship while it lasts: let the ship's list of children reach that size too.
    if (GameObject* ship = GameController::InstanciaMainPlayer.get()) {
        std::vector<GameObject*> flashes;
        for (int i = 0; i < 60; ++i)
            flashes.push_back(Pool::get(ShipHitFX)->handOut(ship->transform().position(), Quaternion::identity(),
                                                           &ship->transform()));
        for (GameObject* f : flashes) Pool::get(ShipHitFX)->giveBack(*f);
    }
    Crowd crowd;
    crowd.enemies.resize(kEnemies);
    crowd.shots.resize(kShots);
    // Warm up until every pool, list and particle buffer has reached its working size.
    for (int i = 0; i < 1200; ++i) {
        keepHeroAlive();
        crowd.topUp();
        tick();
    }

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
