#include "content/templates/EffectTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/ParticleSystem.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"

namespace {
// Every effect is pooled and gives itself back after its lifetime.
void effectRoot(GameObject& root, float seconds) {
    root.addComponent<FPPoolID>();
    auto& life = root.addComponent<DestroyByTime>();
    life.originalLifeTime = seconds;
    life.lifetime = seconds;
}

// A one-shot burst in every direction of the play plane.
ParticleSystem& burst(GameObject& g, int count, float speed, float lifetime, float size, Color from, Color to) {
    auto& ps = g.addComponent<ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.05f;
    ps.playOnEnable = true;
    ps.emission.rateOverTime = 0;
    ps.burstCount = count;
    ps.maxParticles = count;
    ps.direction = {0, 0, 1};
    ps.spreadDegrees = 180;
    ps.startSpeed = speed;
    ps.speedJitter = 0.6f;
    ps.startLifetime = lifetime;
    ps.lifetimeJitter = 0.4f;
    ps.startSize = size;
    ps.endSize = 0;
    ps.startColor = from;
    ps.endColor = to;
    ps.shapeRadius = 0.1f;
    ps.drag = 2.5f;
    ps.worldSpace = true;
    ps.additive = true;
    return ps;
}

void buildEnemyMuzzle(GameObject& root) {
    effectRoot(root, 0.3f);
    auto& ps = burst(root, 6, 2.5f, 0.14f, 0.5f, {1.0f, 0.55f, 0.9f, 1}, {1.0f, 0.1f, 0.4f, 0});
    ps.direction = {0, 0, -1};
    ps.spreadDegrees = 30;
}

void buildSpark(GameObject& root) {
    effectRoot(root, 0.5f);
    burst(root, 10, 5.0f, 0.25f, 0.22f, {1.0f, 1.0f, 0.75f, 1}, {1.0f, 0.5f, 0.1f, 0});
}

void buildHit(GameObject& root) {
    effectRoot(root, 0.5f);
    burst(root, 8, 3.5f, 0.3f, 0.3f, {1.0f, 0.9f, 0.6f, 1}, {1.0f, 0.3f, 0.05f, 0});
}

// Core flash, flying sparks and a slow cloud of embers; `scale` sizes the whole blast.
void explosion(GameObject& root, float seconds, float scale, int sparks) {
    effectRoot(root, seconds);
    burst(root, 14, 2.2f * scale, 0.45f, 1.1f * scale, {1.0f, 0.95f, 0.7f, 1}, {1.0f, 0.35f, 0.05f, 0});
    GameObject& flying = root.createChild("Sparks");
    auto& sp = burst(flying, sparks, 9.0f * scale, 0.6f, 0.18f * scale, {1.0f, 0.85f, 0.4f, 1}, {1.0f, 0.2f, 0.0f, 0});
    sp.drag = 1.5f;
    GameObject& embers = root.createChild("Embers");
    auto& em = burst(embers, 12, 1.0f * scale, 1.2f, 0.7f * scale, {0.9f, 0.3f, 0.1f, 0.8f}, {0.25f, 0.1f, 0.2f, 0});
    em.drag = 1.0f;
    em.additive = false;
}

void buildExplosionS(GameObject& root) { explosion(root, 1.5f, 1.0f, 22); }
void buildExplosionL(GameObject& root) { explosion(root, 2.5f, 1.7f, 36); }
} // namespace

const Template FxEnemyMuzzle{"FX_EnemyMuzzle", &buildEnemyMuzzle};
const Template FxSpark{"FX_Spark", &buildSpark};
const Template FxHit{"FX_Hit", &buildHit};
const Template FxExplosionS{"FX_ExplosionS", &buildExplosionS};
const Template FxExplosionL{"FX_ExplosionL", &buildExplosionL};
