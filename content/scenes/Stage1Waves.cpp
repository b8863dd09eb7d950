#include "content/scenes/Stage1Waves.h"
#include "content/PhysicsLayers.h"

#include "content/art/BackgroundArt.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/HazardTemplates.h"
#include "content/templates/PickupTemplates.h"
#include "content/templates/PlayerShotTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/presentation/Renderer.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/enemies/DestroyByBoundary.h"
#include "game/player/PortraitPlayerController.h"
#include "game/spawning/Orv_TextureOffset.h"
#include "game/spawning/PortraitTIMEArrayInstantiator.h"

#include <initializer_list>
#include <string>

void Stage1Waves::onStart() {
    for (auto& [t, n] : reservas) {
        if (!t) continue;
        t->prototype();
        if (ObjectPool* pool = Pool::get(*t); pool && pool->size() < n) pool->prewarm(n - pool->size());
    }
    // A retry from a checkpoint starts the timer there: what lies before it has already happened.
    siguiente_ = 0;
    while (siguiente_ < pasos.size() && pasos[siguiente_].tiempo < GameController::contadorTiempoFase) ++siguiente_;
}

void Stage1Waves::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    const float t = GameController::contadorTiempoFase;
    while (siguiente_ < pasos.size() && pasos[siguiente_].tiempo <= t) {
        if (pasos[siguiente_].accion) pasos[siguiente_].accion();
        ++siguiente_;
    }
    if (!rearmePendiente_) return;
    // The entry flight holds the weapon off at every step, so wait for it to end.
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    if (!ship) return;
    if (auto* pc = ship->getComponent<PortraitPlayerController>(); pc && pc->inicioDelJuego) return;
    if (GameController* gc = scriptGameController.get()) gc->habilitarDisparoJugador();
    rearmePendiente_ = false;
}

namespace {
constexpr float kPortraitY = 5;

// The play area's boundary: whatever leaves it goes back to its pool. On the ignore-rays layer so that the
// finger's ray reaches the ship through it.
void addBoundary(Scene& scene) {
    GameObject& g = scene.create("limiteEscenario");
    g.tag = "limiteEscenario";
    g.layer = PhysicsLayers::Boundary;
    auto& box = g.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {18, 15, 30};  // x -9..9, y -5..10, z -14..16
    box.center = {0, 2.5f, 1};
    g.addComponent<DestroyByBoundary>();
}

void addLayer(Scene& scene, const char* name, const char* art, float y, float speed, Color tint) {
    GameObject& g = scene.create(name);
    g.transform().setPosition({0, y, 0});
    auto& r = g.addComponent<Renderer>();
    r.art = art;
    r.material().color = tint;
    r.sortingOrder = -100;
    auto& scroll = g.addComponent<Orv_TextureOffset>();
    scroll.isVerticalScroll = true;
    scroll.topToBottom = true;
    scroll.scrollSpeed = speed;
}

// Far stars crawl, the nebula drifts, near stars stream: depth from three speeds.
void addBackground(Scene& scene) {
    addLayer(scene, "FondoEstrellasLejanas", kBgDeepStarsArt, -3, 0.02f, {1, 1, 1, 1});
    addLayer(scene, "FondoNebulosa", kBgNebulaArt, -2, 0.05f, {1, 1, 1, 1});
    addLayer(scene, "FondoEstrellas", kBgStarsArt, -1, 0.1f, {1, 1, 1, 1});
}

PortraitTIMEArrayInstantiator& addWave(Scene& scene, const char* name, float interval,
                                       std::initializer_list<const Template*> kinds) {
    GameObject& g = scene.create(name);
    auto& w = g.addComponent<PortraitTIMEArrayInstantiator>();
    w.spawnValuesY = kPortraitY;
    w.delayInterval = interval;
    w.delayIntervalOriginalDif = 0;
    w.availableObjects.assign(kinds.begin(), kinds.end());
    return w;
}

GameController* findStageController(Scene& scene) {
    for (auto& obj : scene.objects())
        if (auto* gc = obj->getComponent<GameController>()) return gc;
    return nullptr;
}
} // namespace

void addStage1Battle(Scene& scene) {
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
    // Waves grow denser and mix more kinds; lulls around the checkpoints at 79 and 197 let the stage restart clean.
    Ref<PortraitTIMEArrayInstantiator> w1 = &addWave(scene, "W1", 1.8f, {A});
    Ref<PortraitTIMEArrayInstantiator> w2 = &addWave(scene, "W2", 1.5f, {R, R, BR});
    Ref<PortraitTIMEArrayInstantiator> w3 = &addWave(scene, "W3", 1.4f, {M, A});
    Ref<PortraitTIMEArrayInstantiator> w4 = &addWave(scene, "W4", 2.2f, {A, A, B, S});
    Ref<PortraitTIMEArrayInstantiator> w5 = &addWave(scene, "W5", 1.2f, {A, B, M, R, T});
    Ref<PortraitTIMEArrayInstantiator> w6 = &addWave(scene, "W6", 6.0f, {B, T, M, BR});
    Ref<PortraitTIMEArrayInstantiator> w7 = &addWave(scene, "W7", 1.6f, {B, B, A});
    Ref<PortraitTIMEArrayInstantiator> w8 = &addWave(scene, "W8", 0.7f, {C});
    Ref<PortraitTIMEArrayInstantiator> w9 = &addWave(scene, "W9", 0.9f, {A, B, C, D});
    Ref<PortraitTIMEArrayInstantiator> w10 = &addWave(scene, "W10", 0.8f, {A, B, C, D, T});

    GameObject& g = scene.create("Stage1Waves");
    auto& script = g.addComponent<Stage1Waves>();
    script.scriptGameController = findStageController(scene);
    Ref<Stage1Waves> self = &script;
    auto start = [](Ref<PortraitTIMEArrayInstantiator> w) {
        return [w] { if (w) w->SpawnRepeatingObject(); };
    };
    auto stop = [](Ref<PortraitTIMEArrayInstantiator> w) {
        return [w] { if (w) w->CancelSpawnObject(); };
    };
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
    auto arm = [self] { if (self) self->rearmaJugador(); };
    script.pasos = {
        {3, arm},       {3, start(w1)},   {18, start(w2)}, {30, stop(w1)},  {42, stop(w2)},   {42, start(w3)},
        {58, start(w4)}, {72, stop(w3)},  {72, stop(w4)},  {82, arm},       {82, start(w5)},  {100, start(w6)},
        {100, start(w7)}, {125, stop(w5)}, {125, start(w8)}, {140, stop(w8)}, {150, start(w9)}, {170, stop(w7)},
        {188, stop(w6)}, {188, stop(w9)}, {200, arm},       {200, start(w10)}, {262, stop(w10)},
    };
}
