/*
 * Builds the final boss's shots, great beams and visible body out of engine components. The three
 * shot builders hand a ShotLook to shotBody for the common parts and then add their own mover,
 * while both beams go through buildBeam with a BeamLook. The Template constants near the end tie a
 * name to a builder that fills the root object it is given. addRipperLook stands apart: its caller
 * passes a root, and the hull, wings and turrets are hung under it.
 */
#include "content/templates/RipperTemplates.h"
#include "content/PhysicsLayers.h"

#include "content/art/RipperArt.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/EffectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/bosses/FinalBossLaserCollisionController.h"
#include "game/bosses/FinalBossSpecialShootMovement.h"
#include "game/bosses/LaserScript.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/MoverDisparoEnemigo.h"

namespace {
// The builders fill this by position, so a field moved or inserted here shifts the values in their
// brace lists.
struct ShotLook {
    const char* art;
    float radius;
    float power;
    Color trail;
    bool pitched; // its mover pitches the root down, and the look is turned back to lie flat
};

void shotBody(GameObject& root, const ShotLook& s) {
    root.tag = "EnemyShoot";
    root.layer = PhysicsLayers::EnemyShot;
    root.addComponent<FPPoolID>();
    auto& body = root.addComponent<SphereCollider>();
    body.isTrigger = true;
    body.radius = s.radius;
    // The art sits on a child so that it can be turned without turning the collider and the trail
    // on the root.
    GameObject& look = root.createChild("Look");
    if (s.pitched) look.transform().setLocalEulerAngles({90, 0, 0});
    look.addComponent<Renderer>().art = s.art;
    auto& trail = root.addComponent<TrailRenderer>();
    trail.time = 0.15f;
    // The trail follows the hit radius: 0.22 gives a width of 0.308, about 70% of the collider's
    // 0.44 diameter, so a resized shot keeps its proportions.
    trail.startWidth = s.radius * 1.4f;
    trail.startColor = s.trail;
    // Same hue with no alpha, so the tail fades out without drifting to another colour.
    trail.endColor = s.trail.withAlpha(0);
    trail.maxPoints = 8;
    auto& hit = root.addComponent<FinalBossLaserCollisionController>();
    hit.laserPower = s.power;
    hit.muzzleFire = &FxEnemyMuzzle;
    hit.explosion = &FxSpark;
    auto& life = root.addComponent<DestroyByTime>();
    life.originalLifeTime = 5;
    life.lifetime = 5;
}

void buildAimed(GameObject& root) {
    shotBody(root, {kRipperShotAimedArt, 0.22f, 1, {1, 0.2f, 0.15f, 0.7f}, false});
    root.addComponent<FinalBossSpecialShootMovement>().shootSpeed = 0.1f;
}

void buildComet(GameObject& root) {
    shotBody(root, {kRipperShotCometArt, 0.28f, 1.5f, {0.75f, 0.3f, 1, 0.75f}, false});
    root.addComponent<FinalBossSpecialShootMovement>().shootSpeed = 0.1f;
}

void buildStraight(GameObject& root) {
    // The last value is true because MoverDisparoEnemigo is the mover that pitches its root; the
    // other two shots use a different one and pass false.
    shotBody(root, {kRipperShotStraightArt, 0.18f, 1, {1, 0.55f, 0.15f, 0.7f}, true});
    root.addComponent<MoverDisparoEnemigo>().speed = -0.2f;
}

// fullPower picks colours and nothing else. widthScale stretches the strands, the growth width and
// the particle sizes, but not the collider radius or the grow and shrink speeds.
struct BeamLook {
    bool fullPower;
    float damage;
    float widthScale;
};

// Three strands drawn from the cannon to the end point, sparks boiling at the mouth, and the roar of it.
void buildBeam(GameObject& root, const BeamLook& b) {
    root.addComponent<FPPoolID>();
    // Only for the push along the ray; the ray starts inside it, so it never shields anyone.
    auto& body = root.addComponent<SphereCollider>();
    body.isTrigger = true;
    body.radius = 0.6f;
    root.layer = Layers::IgnoreRaycast;

    auto& speaker = root.addComponent<AudioSource>();
    speaker.volume = 0.9f;
    auto& laser = root.addComponent<LaserScript>();
    laser.altavozLaser = &speaker;
    laser.audioLaserLoop = sounds::kBeamLoop;
    laser.danyoLaser = b.damage;
    laser.growWidth = 0.6f * b.widthScale;
    laser.growSpeed = 0.1f;
    laser.shrinkSpeed = 0.1f;
    laser.disableDelay = 0.5f;
    // Shots and the finger's pad under the ship would otherwise stand between the cannon and the ship and
    // shield it; only ships and hulls block the beam.
    laser.capasRayo = Layers::All & ~((1 << PhysicsLayers::PlayerShot) | (1 << PhysicsLayers::EnemyShot) |
                                      (1 << PhysicsLayers::AllyShot) | (1 << PhysicsLayers::ShipTouch) |
                                      (1 << PhysicsLayers::Pickup));

    // The outer strand is the beam's bright band and what hurts (LaserScript); the inner strands' glow, 2.6 times
    // their width, stays inside it, and only the outer strand's own faint sheath reaches beyond.
    const struct {
        const char* name;
        RipperBeamStrand strand;
        float width;
    } strands[] = {{"Outer", RipperBeamStrand::Outer, 2.0f},
                   {"Glow", RipperBeamStrand::Glow, 0.75f},
                   {"Core", RipperBeamStrand::Core, 0.4f}};
    for (const auto& s : strands) {
        GameObject& g = root.createChild(s.name);
        auto& line = g.addComponent<LineRenderer>();
        // All strands share one scale, so the nesting holds at any size. At 1.2 the outer strand
        // is 2.4 wide and the glow 0.9, whose 2.6-fold halo of 2.34 still fits inside.
        line.startWidth = line.endWidth = s.width * b.widthScale;
        line.colorGradient = ripperBeamGradient(s.strand, b.fullPower);
        line.additive = true;
        line.setPositionCount(2);
        // The laser receives the strands in table order, outer first.
        laser.lineRenderers.push_back(&line);
    }

    // Both particle systems hang under this one object, so the laser reaches them through the
    // single psVFX pointer.
    GameObject& vfx = root.createChild("BeamVFX");
    GameObject& mouth = vfx.createChild("MouthSparks");
    auto& sparks = mouth.addComponent<ParticleSystem>();
    sparks.emission.rateOverTime = 90;
    sparks.startSpeed = 7;
    sparks.startLifetime = 0.35f;
    sparks.startSize = 0.35f * b.widthScale;
    sparks.startColor = b.fullPower ? Color{1, 0.6f, 0.4f, 1} : Color{1, 0.6f, 0.9f, 1};
    sparks.endColor = {1, 0.1f, 0.05f, 0};
    sparks.spreadDegrees = 70;
    sparks.direction = {0, 0, 1};
    // 90 sparks a second living 0.35 s make about 32 alive at once, well under this cap; a higher
    // rate or longer life has to stay below it or sparks are cut.
    sparks.maxParticles = 64;
    GameObject& embers = vfx.createChild("Embers");
    auto& drift = embers.addComponent<ParticleSystem>();
    drift.emission.rateOverTime = 30;
    drift.startSpeed = 2;
    drift.startLifetime = 0.9f;
    drift.startSize = 0.6f * b.widthScale;
    drift.startColor = b.fullPower ? Color{1, 0.25f, 0.1f, 0.7f} : Color{0.9f, 0.2f, 0.7f, 0.7f};
    drift.endColor = {0.3f, 0, 0.1f, 0};
    drift.spreadDegrees = 180;
    drift.shapeRadius = 0.6f;
    // 30 a second for 0.9 s keeps about 27 embers alive.
    drift.maxParticles = 48;
    laser.psVFX = &vfx;
}
} // namespace

// A const at namespace scope is private to its file unless it was declared extern before, so the
// include of the header above is what lets other files link to these templates.
const Template ShotTurretAimed{"ShotTurretAimed", &buildAimed};
const Template ShotTurretComet{"ShotTurretCometa", &buildComet};
const Template ShotTurretStraight{"ShotTurretStraight", &buildStraight};
// The braces are fullPower, damage and widthScale, in that order.
const Template BeamFinal{"Beam_Final", [](GameObject& r) { buildBeam(r, {false, 2, 1.0f}); }};
const Template BeamMAX{"Beam_MAX", [](GameObject& r) { buildBeam(r, {true, 3, 1.2f}); }};

void addRipperLook(GameObject& root) {
    auto part = [&root](const char* name, const char* art, Vector3 at) {
        GameObject& g = root.createChild(name);
        g.transform().setLocalPosition(at);
        g.addComponent<Renderer>().art = art;
    };
    // Hull and wings all sit at the root's origin, so any sideways offset of a wing has to come
    // from its art.
    part("Hull", kRipperBossHullArt, {});
    part("WingRight", kRipperWingRightArt, {});
    part("WingLeft", kRipperWingLeftArt, {});
    const char* names[6] = {"T1", "T2", "T3", "T4", "T5", "T6"};
    // Name and spot are paired by index, T1 with spot 0 up to T6 with spot 5, so
    // kRipperTurretSpots needs at least six entries.
    for (int i = 0; i < 6; ++i) part(names[i], kRipperTurretArt, kRipperTurretSpots[i]);
}
