/*
 * Assembles two pooled objects component by component: the venom shot and the effect of a snake
 * breaking through its wall. The templates at the end pair a name with a build function. Both
 * builders give the root a pool id and a limited lifetime, and the hole adds two child objects,
 * each holding a one-shot particle burst.
 */
#include "content/templates/SnakeTemplates.h"
#include "content/PhysicsLayers.h"

#include "content/art/SnakeArt.h"
#include "content/templates/EffectTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/bosses/SnakeShootMovement.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/LandscapeEnemyLaserCollisionController.h"

namespace {
void lifetime(GameObject& root, float seconds) {
    auto& life = root.addComponent<DestroyByTime>();
    life.originalLifeTime = seconds;
    life.lifetime = seconds;
}

void buildPoison(GameObject& root) {
    root.tag = "EnemyShoot";
    root.layer = PhysicsLayers::EnemyShot;
    root.addComponent<FPPoolID>();
    auto& body = root.addComponent<SphereCollider>();
    body.isTrigger = true;
    body.radius = 0.35f;
    auto& look = root.addComponent<Renderer>();
    look.art = kPoisonShotArt;
    look.sortingOrder = 3;
    auto& trail = root.addComponent<TrailRenderer>();
    trail.time = 0.25f;
    trail.startWidth = 0.45f;
    trail.startColor = {0.5f, 1.0f, 0.2f, 0.6f};
    // Derived from startColor, so that has to be set first; the tail fades to transparent in the
    // same green.
    trail.endColor = trail.startColor.withAlpha(0);
    trail.maxPoints = 12;
    root.addComponent<SnakeShootMovement>().shootSpeed = 0.1f;
    auto& hit = root.addComponent<LandscapeEnemyLaserCollisionController>();
    hit.laserPower = 1;
    hit.explosion = &FxSpark;
    lifetime(root, 5);
}

// Sets up a single burst: no steady emission, no looping, and a particle limit equal to the burst
// so that all of it fits. endSize follows from size, so dust of 1.1 shrinks to 0.33.
ParticleSystem& dust(GameObject& g, int count, float speed, float life, float size, Color from, Color to,
                     bool additive) {
    auto& ps = g.addComponent<ParticleSystem>();
    ps.emission.rateOverTime = 0;
    ps.looping = false;
    ps.duration = 0.05f;
    ps.playOnEnable = true;
    ps.burstCount = count;
    ps.maxParticles = count;
    ps.startSpeed = speed;
    ps.speedJitter = 0.6f;
    ps.startLifetime = life;
    ps.lifetimeJitter = 0.4f;
    ps.startSize = size;
    ps.endSize = size * 0.3f;
    ps.startColor = from;
    ps.endColor = to;
    ps.drag = 1.5f;
    ps.additive = additive;
    ps.spreadDegrees = 180;
    ps.direction = {0, 0, 1};
    ps.shapeRadius = 0.8f;
    ps.worldSpace = true;
    return ps;
}

void buildHole(GameObject& root) {
    root.addComponent<FPPoolID>();
    // Longer than the 1.6 s nominal life of the dust, the slower of the two bursts to fade, so the
    // root doesn't cut it short.
    lifetime(root, 3);
    auto& crater = root.addComponent<Renderer>();
    crater.art = kSnakeHoleArt;
    crater.sortingOrder = 1;
    dust(root.createChild("Polvo"), 40, 2.5f, 1.6f, 1.1f, {0.55f, 0.45f, 0.38f, 0.8f}, {0.3f, 0.25f, 0.22f, 0}, false);
    dust(root.createChild("Rocas"), 18, 7.0f, 1.0f, 0.28f, {1.0f, 0.75f, 0.4f, 1}, {0.6f, 0.3f, 0.1f, 0}, true);
}
} // namespace

const Template ShotPoison{"ShotPoison", &buildPoison};
const Template FxSnakeHole{"FX_SnakeHole", &buildHole};
