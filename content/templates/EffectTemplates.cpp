#include "content/templates/EffectTemplates.h"

#include "engine/core/GameObject.h"
#include "content/art/ShotArt.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"

#include <algorithm>

namespace {
// Every effect is pooled and gives itself back after its lifetime.
void effectRoot(GameObject& root, float seconds) {
    // Call this once for each effect: a second call would add a second pool id and a second timer
    // to the same root.
    root.addComponent<FPPoolID>();
    auto& life = root.addComponent<DestroyByTime>();
    life.originalLifeTime = seconds;
    life.lifetime = seconds;
}

// The effect's sound, played each time the pool hands it out; the mixer caps how many sound at once.
void voice(GameObject& root, const char* clip, float volume = 1.0f) {
    auto& a = root.addComponent<AudioSource>();
    a.clip = clip;
    a.volume = volume;
    a.playOnEnable = true;
}

// Filled by position, so the order of the fields matters to every call below. The last five have
// defaults, and reaching a later one means writing those before it: a narrow spread needs drag and
// additive spelled out first.
struct BurstLook {
    int count;
    float speed;
    float lifetime;
    float startSize;
    float endSize;
    Color start;
    Color end;
    float drag = 0;
    bool additive = true;
    float spread = 180;
    Vector3 direction{0, 0, 1};
};

// One burst of particles, emitted at once when the effect is handed out.
ParticleSystem& burst(GameObject& g, const BurstLook& l) {
    // Each call adds a new emitter to the object it is given, which is why a layered effect passes
    // a fresh child for each further layer.
    auto& ps = g.addComponent<ParticleSystem>();
    // With no steady rate and no looping, the burst count is the only source of particles.
    ps.emission.rateOverTime = 0;
    ps.looping = false;
    ps.duration = 0.05f;
    // Tied to enabling rather than to creation, so an object taken from the pool again bursts
    // again.
    ps.playOnEnable = true;
    ps.burstCount = l.count;
    // The cap equals the burst, so raising the count in a table needs no second change here.
    ps.maxParticles = l.count;
    ps.startSpeed = l.speed;
    ps.speedJitter = 0.5f;
    ps.startLifetime = l.lifetime;
    ps.lifetimeJitter = 0.35f;
    ps.startSize = l.startSize;
    // An end size above the start size makes the particles swell as they fade; the ship's smoke
    // grows from 0.8 to 1.6.
    ps.endSize = l.endSize;
    ps.startColor = l.start;
    ps.endColor = l.end;
    ps.drag = l.drag;
    // Additive particles brighten what is behind them, which suits fire. Smoke, grit and embers
    // pass false, since their dark colours would add almost no light and hardly show.
    ps.additive = l.additive;
    ps.spreadDegrees = l.spread;
    ps.direction = l.direction;
    ps.shapeRadius = 0.08f;
    // Particles stay where they were thrown even when the effect is attached to a moving ship.
    ps.worldSpace = true;
    return ps;
}

void buildEnemyMuzzle(GameObject& root) {
    effectRoot(root, 0.3f);
    burst(root, {6, 2.5f, 0.14f, 0.5f, 0, {1.0f, 0.55f, 0.9f, 1}, {1.0f, 0.1f, 0.4f, 0}, 2.5f, true, 30, {0, 0, -1}});
    voice(root, sounds::kEnemyShot, 0.7f);
}

void buildSpark(GameObject& root) {
    effectRoot(root, 0.5f);
    burst(root, {10, 5.0f, 0.25f, 0.22f, 0, {1.0f, 1.0f, 0.75f, 1}, {1.0f, 0.5f, 0.1f, 0}, 2.5f});
    voice(root, sounds::kHit, 0.6f);
}

void buildHit(GameObject& root) {
    effectRoot(root, 0.5f);
    burst(root, {8, 3.5f, 0.3f, 0.3f, 0, {1.0f, 0.9f, 0.6f, 1}, {1.0f, 0.3f, 0.05f, 0}, 2.5f});
}

// Core flash, flying sparks and a slow cloud of embers; `scale` sizes the whole blast.
void explosion(GameObject& root, float seconds, float scale, int sparks) {
    effectRoot(root, seconds);
    burst(root, {14, 2.2f * scale, 0.45f, 1.1f * scale, 0, {1.0f, 0.95f, 0.7f, 1}, {1.0f, 0.35f, 0.05f, 0}, 2.5f})
        .flash = true;
    burst(root.createChild("Sparks"),
          {sparks, 9.0f * scale, 0.6f, 0.18f * scale, 0, {1.0f, 0.85f, 0.4f, 1}, {1.0f, 0.2f, 0.0f, 0}, 1.5f});
    burst(root.createChild("Embers"),
          {12, 1.0f * scale, 1.2f, 0.7f * scale, 0, {0.9f, 0.3f, 0.1f, 0.8f}, {0.25f, 0.1f, 0.2f, 0}, 1.0f, false});
    voice(root, sounds::kExplosion, std::min(1.0f, 0.6f + 0.25f * scale));
}

void buildExplosionS(GameObject& root) { explosion(root, 1.5f, 1.0f, 22); }
void buildExplosionL(GameObject& root) { explosion(root, 2.5f, 1.7f, 36); }

void buildMuzzleFlash(GameObject& root) {
    effectRoot(root, 0.3f);
    auto& look = root.addComponent<Renderer>();
    look.art = kMuzzleFlashArt;
    look.sortingOrder = 5;
    // A few quick sparks thrown forward, up the field.
    burst(root, {6, 5.0f, 0.12f, 0.20f, 0.0f, {0.75f, 0.95f, 1, 1}, {0.2f, 0.6f, 1, 0}, 0, true, 25, {0, 0, 1}});
    voice(root, sounds::kPlayerShot);
}

void buildShotSpark(GameObject& root) {
    effectRoot(root, 0.5f);
    auto& look = root.addComponent<Renderer>();
    look.art = kSparkFlashArt;
    look.sortingOrder = 5;
    burst(root, {14, 6.0f, 0.28f, 0.22f, 0.0f, {1, 0.95f, 0.7f, 1}, {1, 0.45f, 0.1f, 0}, 2.0f});
    voice(root, sounds::kHit, 0.9f);
}

// The hero is hit: a white-blue crackle off the hull, in the ship's own colours, never an enemy's red.
void buildShipHit(GameObject& root) {
    effectRoot(root, 0.5f);
    burst(root, {18, 5.0f, 0.35f, 0.26f, 0.02f, {0.9f, 0.97f, 1, 1}, {0.25f, 0.6f, 1, 0}, 2.5f});
    voice(root, sounds::kHit);
}

// The hero's ship blowing up, the biggest blast a ship makes: a soft smoke cloud under it all, a short bloom, a
// rolling fireball, a fast ring of shock sparks, the hull's blue-white shards and slow embers.
void buildShipExplosion(GameObject& root) {
    effectRoot(root, 3.0f);
    burst(root.createChild("Smoke"),
          {16, 1.1f, 2.0f, 0.9f, 2.0f, {0.30f, 0.22f, 0.24f, 0.22f}, {0.10f, 0.08f, 0.12f, 0}, 0.8f, false});
    burst(root.createChild("Bloom"), {3, 0.3f, 0.18f, 1.2f, 2.6f, {1, 0.95f, 0.85f, 0.5f}, {1, 0.6f, 0.25f, 0}}).flash =
        true;
    // Each fire particle is faint on its own: where they crowd the heart turns white-hot, at the edges orange.
    burst(root.createChild("Fireball"),
          {34, 3.4f, 0.95f, 0.8f, 0.15f, {1, 0.62f, 0.22f, 0.55f}, {0.9f, 0.15f, 0.05f, 0}, 1.8f});
    auto& ring = burst(root.createChild("Shock"),
                       {36, 11.0f, 0.35f, 0.2f, 0.05f, {1, 0.95f, 0.8f, 1}, {1, 0.5f, 0.15f, 0}, 3.0f});
    ring.speedJitter = 0.08f; // one speed for all: they fly out as a ring
    burst(root.createChild("Shards"),
          {24, 7.0f, 0.9f, 0.16f, 0.04f, {0.85f, 0.95f, 1, 1}, {0.3f, 0.6f, 1, 0}, 1.2f});
    burst(root.createChild("Embers"),
          {20, 1.6f, 1.6f, 0.35f, 0.0f, {1, 0.55f, 0.15f, 0.9f}, {0.6f, 0.1f, 0.05f, 0}, 0.9f});
    voice(root, sounds::kBigExplosion);
}

void buildPowerUp(GameObject& root) {
    effectRoot(root, 1.5f);
    burst(root, {26, 2.6f, 0.8f, 0.24f, 0.0f, {0.55f, 1, 0.65f, 1}, {0.3f, 0.9f, 1, 0}, 1.2f});
    voice(root, sounds::kPickup);
}
void buildHeal(GameObject& root) {
    effectRoot(root, 1.5f);
    // Green motes rising off the hull, and a quick bright ring.
    burst(root, {24, 1.8f, 0.9f, 0.22f, 0.0f, {0.5f, 1, 0.55f, 1}, {0.2f, 1, 0.4f, 0}, 1.5f, true, 50, {0, 0, 1}});
    burst(root.createChild("Ring"), {16, 4.0f, 0.3f, 0.2f, 0.0f, {0.85f, 1, 0.85f, 1}, {0.3f, 1, 0.5f, 0}, 4.0f});
    voice(root, sounds::kPickup);
}

void buildAsteroidDust(GameObject& root) {
    effectRoot(root, 2.0f);
    // Grey grit and chunks: rock breaks, it does not burn.
    burst(root, {18, 2.5f, 0.9f, 0.5f, 0.9f, {0.55f, 0.5f, 0.46f, 0.8f}, {0.3f, 0.28f, 0.28f, 0}, 1.5f, false});
    burst(root.createChild("Chunks"),
          {14, 6.0f, 0.7f, 0.16f, 0.08f, {0.7f, 0.62f, 0.55f, 1}, {0.4f, 0.35f, 0.3f, 0}, 1.0f, false});
    burst(root.createChild("Sparks"), {8, 7.0f, 0.25f, 0.12f, 0, {1, 0.9f, 0.6f, 1}, {1, 0.5f, 0.1f, 0}, 2.0f});
    voice(root, sounds::kExplosion, 0.6f);
}

void buildMeteorBurst(GameObject& root) {
    effectRoot(root, 2.0f);
    // White-hot flash, a ring of molten droplets and a slow orange glow.
    burst(root, {10, 1.5f, 0.35f, 1.6f, 0.4f, {1, 0.95f, 0.8f, 1}, {1, 0.5f, 0.1f, 0}, 2.5f}).flash = true;
    burst(root.createChild("Droplets"), {30, 8.0f, 0.7f, 0.2f, 0, {1, 0.8f, 0.3f, 1}, {1, 0.25f, 0.0f, 0}, 1.2f});
    burst(root.createChild("Glow"), {12, 1.0f, 1.4f, 0.9f, 0.2f, {1, 0.45f, 0.1f, 0.7f}, {0.5f, 0.1f, 0.1f, 0}, 0.8f});
    voice(root, sounds::kExplosion, 0.9f);
}

// A turret torn off the hull: a hot flash, shrapnel and a puff of black smoke.
void buildTurretExplosion(GameObject& root) {
    // The shared blast already fills the root and the children Sparks and Embers, so the smoke
    // goes on a child of its own.
    explosion(root, 2.0f, 1.3f, 30);
    burst(root.createChild("Smoke"),
          {10, 1.0f, 1.6f, 0.7f, 1.4f, {0.2f, 0.18f, 0.2f, 0.6f}, {0.1f, 0.08f, 0.1f, 0}, 0.8f, false});
}

// The capital ship's end: a blinding flash, a fireball wider than the hull, debris across the field, and a slow
// cloud of burning gas, with the thunder of it.
void buildBossFinal(GameObject& root) {
    effectRoot(root, 4.0f);
    // Gas first, so the fire burns over it; a bloom that swells and fades instead of a wall of white.
    burst(root.createChild("Gas"),
          {40, 2.0f, 3.4f, 1.6f, 3.5f, {0.55f, 0.16f, 0.24f, 0.22f}, {0.2f, 0.05f, 0.2f, 0}, 0.6f, false});
    burst(root.createChild("Flash"), {6, 0.8f, 0.3f, 2.2f, 5.0f, {1, 0.95f, 0.85f, 0.45f}, {1, 0.6f, 0.3f, 0}}).flash =
        true;
    burst(root.createChild("Fireball"),
          {90, 6.0f, 1.4f, 1.6f, 0.4f, {1, 0.6f, 0.22f, 0.45f}, {0.9f, 0.12f, 0.04f, 0}, 1.2f});
    burst(root.createChild("Debris"), {70, 16.0f, 1.2f, 0.22f, 0.05f, {1, 1, 0.85f, 1}, {1, 0.4f, 0.1f, 0}, 0.6f});
    voice(root, sounds::kBigExplosion);
}
} // namespace

const Template FxEnemyMuzzle{"FX_EnemyMuzzle", &buildEnemyMuzzle};
const Template FxSpark{"FX_Spark", &buildSpark};
const Template FxHit{"FX_Hit", &buildHit};
const Template FxExplosionS{"FX_ExplosionS", &buildExplosionS};
const Template FxExplosionL{"FX_ExplosionL", &buildExplosionL};

const Template MuzzleFlashFX{"FX_PlayerMuzzle", &buildMuzzleFlash};
const Template ShotSparkFX{"FX_PlayerSpark", &buildShotSpark};
const Template ShipHitFX{"FX_PlayerHit", &buildShipHit};
const Template ShipExplosionFX{"FX_PlayerShipExplosion", &buildShipExplosion};
const Template PowerUpFX{"FX_PlayerPowerUp", &buildPowerUp};

const Template HealFX{"FX_Heal", &buildHeal};
const Template FxAsteroidDust{"FX_AsteroidDust", &buildAsteroidDust};
const Template FxMeteorBurst{"FX_MeteorBurst", &buildMeteorBurst};
const Template FxTurretExplosion{"FX_TurretExplosion", &buildTurretExplosion};
const Template FxBossFinal{"FX_BossFinal", &buildBossFinal};
