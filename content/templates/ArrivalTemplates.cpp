/*
 * Assembles two pooled objects for stage 1: a hull that drifts past as scenery and a gate that
 * carries the change of scene. Each builder takes a bare root, adds components and sets their
 * values, and the constants at the end pair each builder with its template name. Both move by a
 * Mover, but only the fly-by carries a timer, so nothing set here makes the gate expire.
 */
#include "content/templates/ArrivalTemplates.h"

#include "content/art/AllyArt.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"
#include "game/frontend/ChangeScene.h"
#include "game/player/Mover.h"

namespace {
// Below the play plane (y 0) it is harmless scenery: untagged, its trigger only there for the boundary.
void buildRipperFlyBy(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.transform().setPosition({0, 0, 0});
    auto& box = root.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {8, 1, 11};
    auto& look = root.addComponent<Renderer>();
    look.art = kRipperHullArt;
    look.sortingOrder = -50;
    auto& mover = root.addComponent<Mover>();
    mover.speed = -0.08f;
    mover.spawnValuesY = 0;
    auto& t = root.addComponent<DestroyByTime>();
    t.lifetime = 20;
    t.originalLifeTime = 20;
}

// A band across the whole field, so the ship cannot miss it.
void buildGate(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.transform().setPosition({0, 5, 0});
    auto& box = root.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {16, 1.2f, 3};
    auto& look = root.addComponent<Renderer>();
    look.art = kJumpGateArt;
    look.sortingOrder = 2;
    auto& sparks = root.addComponent<ParticleSystem>();
    sparks.emission.rateOverTime = 30;
    sparks.direction = {0, 0, 1};
    sparks.spreadDegrees = 180;
    sparks.shapeRadius = 3.2f;
    sparks.startSpeed = 0.8f;
    sparks.startLifetime = 0.8f;
    sparks.startSize = 0.25f;
    sparks.startColor = {0.7f, 0.9f, 1.0f, 0.9f};
    sparks.endColor = {0.5f, 0.3f, 1.0f, 0.0f};
    // Local space keeps the sparks around the gate as it moves, instead of leaving them behind as
    // a trail.
    sparks.worldSpace = false;
    // At 30 sparks a second living 0.8 s each, about 24 are alive at once, so the cap of 48 leaves
    // room.
    sparks.maxParticles = 48;
    auto& mover = root.addComponent<Mover>();
    mover.speed = -0.3f;
    mover.spawnValuesY = 5;
    root.addComponent<ChangeScene>().nombreESCENANueva = kStage1NextScene;
}
} // namespace

const Template RipperFlyBy{"RipperFlyBy", &buildRipperFlyBy};
const Template ChangeSceneGate{"ChangeSceneGate", &buildGate};
