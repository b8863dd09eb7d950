#include "content/scenes/Stage1Waves.h"
#include "content/PhysicsLayers.h"

#include "content/scenes/PortraitStageKit.h"

#include "content/templates/EffectTemplates.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/HazardTemplates.h"
#include "content/templates/PickupTemplates.h"
#include "content/templates/PlayerShotTemplates.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "game/core/PoolReservations.h"
#include "game/spawning/PortraitTIMEArrayInstantiator.h"

#include <initializer_list>
#include <string>

namespace {
// The arrivals' spawners set the same 5 as a literal in addSpawner, so a change of height has to
// be made in both places.
constexpr float kPortraitY = 5;

PortraitTIMEArrayInstantiator& addWave(Scene& scene, const char* name, float interval,
                                       std::initializer_list<const Template*> kinds) {
    GameObject& g = scene.create(name);
    auto& w = g.addComponent<PortraitTIMEArrayInstantiator>();
    w.spawnValuesY = kPortraitY;
    w.delayInterval = interval;
    w.delayIntervalOriginalDif = 0;
    // Duplicates are kept and act as weights: W2's {R, R, BR} gives Asteroid two of three slots,
    // twice the share of BIGAsteroid if slots are picked evenly.
    w.availableObjects.assign(kinds.begin(), kinds.end());
    return w;
}

} // namespace

Stage1Battle addStage1Battle(Scene& scene) {
    addBoundary(scene);
    addBackground(scene);

    const Template* A = &EnemyShipA;
    const Template* B = &EnemyShipB;
    const Template* C = &EnemyShipC;
    const Template* D = &EnemyShipD;
    const Template* T = &SpecialTank;
    const Template* R = &Asteroid;
    const Template* BR = &BIGAsteroid;
    const Template* M = &Meteor;
    const Template* S = &Separator;
    // Each wave mixes more kinds than the last: ships, then rocks to dodge, meteors to burst, a separator to steer
    // round, and the heavy tank for the second half.
    Stage1Battle battle;
    battle.w1 = &addWave(scene, "W1", 1.6f, {A});
    battle.w2 = &addWave(scene, "W2", 1.4f, {R, R, BR});
    battle.w3 = &addWave(scene, "W3", 1.5f, {M, A});
    battle.w4 = &addWave(scene, "W4", 1.5f, {A, C, B, S});
    battle.w5 = &addWave(scene, "W5", 1.3f, {A, B, M, R, T});
    // The last wave's rocks are small ones: big rocks held still by the hero's fire piled up four and five at a time.
    battle.w6 = &addWave(scene, "W6", 1.6f, {B, D, T, M, R});

    GameObject& g = scene.create("Stage1Waves");
    auto& script = g.addComponent<PoolReservations>();
    script.reservas = {{A, 24}, {B, 14}, {C, 18}, {D, 10}, {T, 10},
                       {&ShotE, 90}, {&ShotEHeavy, 50}, {&ShotENeedle, 40},
                       {&FxHit, 30}, {&FxSpark, 40}, {&FxEnemyMuzzle, 40}, {&FxExplosionS, 16}, {&FxExplosionL, 4},
                       // Hazards, the shards of the meteors' bursts, and what drops.
                       {R, 16}, {BR, 8}, {M, 10}, {&FragA, 16}, {&FragB, 16}, {S, 6},
                       {&FxAsteroidDust, 16}, {&FxMeteorBurst, 8},
                       {&PickUpNewLife, 2}, {&PickUpHealth, 2}, {&PickUpHealthFull, 2}, {&PickUpWeaponPower, 2},
                       {&HealFX, 2},
                       // The hero's side: three guns at full power, and what its hits and wounds show.
                       {&PlayerShotLV1, 16}, {&PlayerShotLV2, 24}, {&MuzzleFlashFX, 12}, {&ShotSparkFX, 16},
                       {&ShipHitFX, 4}, {&PowerUpFX, 2}, {&ShipExplosionFX, 1}};
    return battle;
}
