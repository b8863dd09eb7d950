// The busiest moment of the final fight: the six turrets and the final cannon all firing, the full-power beam
// burning, the ship on fire and the hero shooting back, with heap allocations counted per frame.
#include "bench/AllocationCounter.h"
#include "content/Content.h"
#include "content/sounds/GameSounds.h"
#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"
#include "game/bosses/FinalBossLASERFINALController.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/bosses/FinalBossTurretLifeController.h"
#include "game/bosses/FinalBossWeaponController.h"
#include "game/bosses/LaserScript.h"
#include "game/core/GameController.h"
#include "game/core/SharedState.h"
#include "game/player/PlayerLifeController.h"
#include "game/story/FinalBossHistoryDeployer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
void tick() {
    Input::beginFrame();
    FrameLoop::tick(1.0f / 60.0f);
}

void keepHeroAlive() {
    if (GameObject* ship = GameController::InstanciaMainPlayer.get())
        if (auto* life = ship->getComponent<PlayerLifeController>()) life->PlayerHealth = 1e9f;
    GameController::muerteJugador = false;
}

// The turrets keep their life, so all six stay in the fight however often the hero hits them.
void keepTurretsWhole(FinalBossRipperController& boss) {
    for (auto& t : boss.arrayVidaTorretas)
        if (FinalBossTurretLifeController* turret = t.get()) turret->enemyHealth = 10;
    boss.VidaRipperFase1 = 60;
}

void BM_Stage3BusiestFrame(benchmark::State& state) {
    Log::setEcho(false);
    Application::setPersistentDataPath((std::filesystem::temp_directory_path() / "qel-bench-data").string());
    registerContent();
    Engine::resetAll();
    restoreSharedDefaults();
    Random::seed(3);
    SceneManager::loadScene("QelPScene3-FP");
    tick();
    FinalBossHistoryDeployer* story = Runtime::get().findObjectOfType<FinalBossHistoryDeployer>();
    FinalBossRipperController* boss = story ? story->scriptControlFinalBoss.get() : nullptr;
    FinalBossLASERFINALController* laser = story ? story->scriptControlLaserFinal.get() : nullptr;
    if (!boss || !laser) {
        state.SkipWithError("the final stage has no boss");
        return;
    }
    // Let the opening play: the ship comes down, the lines are said, the turrets open fire.
    for (int i = 0; i < 60 * 40 && !boss->fuegoactivado; ++i) {
        keepHeroAlive();
        tick();
    }
    // Then everything at once: the final cannon's guns, every fire on the hull, and the full-power beam held on.
    for (auto& w : boss->arrayArmasTorretaFINAL)
        if (FinalBossWeaponController* gun = w.get()) gun->activaDisparos();
    for (const Ref<GameObject>& fire : {boss->particulasFuegoNave1, boss->particulasFuegoNave2, boss->particulasFuegoNave3,
                                        boss->particulasFuegoNave4, boss->particulasFuegoFINAL})
        if (GameObject* g = fire.get()) g->setActive(true);
    laser->crearInstanciaLaserMAX();
    laser->canyonListo = true;
    laser->temporizadorLaserFinal = 1e9f;
    // Warm up until every pool, list and particle buffer has reached its working size.
    for (int i = 0; i < 1200; ++i) {
        keepHeroAlive();
        keepTurretsWhole(*boss);
        tick();
    }
    measuredFrames(state, [&] {
        keepHeroAlive();
        keepTurretsWhole(*boss);
        tick();
    });
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    state.counters["live_objects"] = static_cast<double>(live.size());
    int shots = 0;
    for (GameObject* g : live) shots += g->activeInHierarchy() && g->tag == "EnemyShoot" ? 1 : 0;
    state.counters["boss_shots"] = shots;
    const LaserScript* beam = laser->scriptControlLaserFinal.get();
    state.counters["beam_on"] = beam && beam->isStarting ? 1 : 0;
    Engine::resetAll();
}
BENCHMARK(BM_Stage3BusiestFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
} // namespace

BENCHMARK_MAIN();
