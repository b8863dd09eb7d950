// Stage 1 at its busiest, for the benchmarks that time its frames or draw them: 60 enemy ships and hazards and 400
// shots with their effects, the field topped up every frame.
#pragma once

#include "content/Content.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/HazardTemplates.h"
#include "content/templates/PlayerShotTemplates.h"
#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"
#include "game/core/FPPoolID.h"
#include "game/core/GameController.h"
#include "game/core/SharedState.h"
#include "game/player/PlayerLifeController.h"

#include <filesystem>
#include <vector>

namespace stage1 {
inline constexpr int kEnemies = 60;
inline constexpr int kShots = 400;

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

inline void keepHeroAlive() {
    if (GameObject* ship = GameController::InstanciaMainPlayer.get())
        // Deep enough for any ram of a crowded frame (worn separators heal what touches them, so rams can grow
        // huge); the life component cuts it back to its maximum at the end of each frame.
        if (auto* life = ship->getComponent<PlayerLifeController>()) life->PlayerHealth = 1e9f;
    GameController::muerteJugador = false;
}

inline void tick() {
    Input::beginFrame();
    FrameLoop::tick(1.0f / 60.0f);
}

// A fresh run of the first stage, as the game starts it.
inline void loadStage(uint64_t seed) {
    Log::setEcho(false);
    // A death in the stage saves; keep that away from the player's own save.
    Application::setPersistentDataPath((std::filesystem::temp_directory_path() / "qel-bench-data").string());
    registerContent();
    Engine::resetAll();
    restoreSharedDefaults();
    Random::seed(seed);
    SceneManager::loadScene("QelPScene1-FP");
}

// Loads the stage and fills the field until every pool, list and particle buffer has reached its working size.
inline void busyStage(Crowd& crowd) {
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
    crowd.enemies.resize(kEnemies);
    crowd.shots.resize(kShots);
    // Warm up until every pool, list and particle buffer has reached its working size.
    for (int i = 0; i < 1200; ++i) {
        keepHeroAlive();
        crowd.topUp();
        tick();
    }
}
} // namespace stage1
