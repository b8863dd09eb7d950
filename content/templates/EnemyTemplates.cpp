/*
 * Builds the portrait enemy ships and the shots they fire from small tables of values. Each ship
 * builder hands a ShipLook and a list of GunMounts to buildShip, which adds the hull, look, mover,
 * guns, life and collision components to the root. A gun holds the address of a shot template, and
 * buildShot assembles the shot with its own mover, damage and timer. Templates refer to one
 * another by address only, so the order in which these constants are initialised does not matter.
 */
#include "content/templates/EnemyTemplates.h"
#include "content/PhysicsLayers.h"

#include "content/art/EnemyArt.h"
#include "content/templates/EffectTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/EnemyCollisionController.h"
#include "game/enemies/EnemyKnockbackCollisionController.h"
#include "game/enemies/EnemyLaserCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/EnemyWeaponController.h"
#include "game/enemies/MoverDisparoEnemigo.h"
#include "game/enemies/MoverNaveEnemiga.h"

#include <initializer_list>
#include <string>

namespace {
// Filled by position in each ship builder, so a field added or moved here shifts the values in all
// of them.
struct ShipLook {
    const char* tag;
    const char* art;
    Vector3 hull;      // collider size
    float scale;
    // Negative in every ship below, which carries it down the field toward -z.
    float speed;       // z per physics step
    float timeMove;
    float amplitude;
    float health;
    int points;
    // Kept as a bare pointer, so it must name a template that lives as long as the program, as the
    // global constants do.
    const Template* explosion;
    float dropMultiplier;
    bool blendLook;    // tinted through "_Blend" rather than red
};

struct GunMount {
    // Must lie beyond the hull by more than the shot's radius. Ship A's hull ends at z 0.65, half
    // of 1.3, and its muzzle is at 1.05: the gap of 0.4 exceeds ShotE's radius of 0.2.
    Vector3 muzzle; // local, in the ship's own frame (nose toward +z)
    const Template* shot;
    float fireRate;
    float delay;
};

void buildShip(GameObject& root, const ShipLook& s, std::initializer_list<GunMount> guns) {
    root.tag = s.tag;
    root.layer = PhysicsLayers::Enemy;
    root.transform().setLocalScale({s.scale, s.scale, s.scale});
    // Room for the hit flashes of a stream of fire (a ship healed by a worn separator can take a long one).
    root.transform().reserveChildren(64);
    root.addComponent<FPPoolID>();

    auto& hull = root.addComponent<BoxCollider>();
    hull.isTrigger = true;
    hull.size = s.hull;

    auto& look = root.addComponent<Renderer>();
    look.art = s.art;
    // Only ship C asks for this; the others keep the material they come with.
    if (s.blendLook) {
        look.material().shaderName = "EnemyBlend";
        look.material().setFloat("_Blend", 1);
    }

    auto& mover = root.addComponent<MoverNaveEnemiga>();
    mover.speed = s.speed;
    mover.timeMove = s.timeMove;
    mover.amplitude = s.amplitude;
    // Keep this equal to the guns' spawnValuesY below, so that ship and shots share one height.
    mover.spawnValuesY = 5;

    int n = 0;
    // Each mount gets its own child and its own weapon component, so guns keep separate timing.
    // Three mounts yield ShotSpawn, ShotSpawn1 and ShotSpawn2.
    for (const GunMount& g : guns) {
        // Muzzles sit clear of the hull: enemy shots hurt any enemy they touch, their own ship included.
        GameObject& point = root.createChild(n == 0 ? "ShotSpawn" : "ShotSpawn" + std::to_string(n));
        point.transform().setLocalPosition(g.muzzle);
        auto& gun = root.addComponent<EnemyWeaponController>();
        gun.shot = g.shot;
        gun.shotSpawn = &point;
        gun.fireRate = g.fireRate;
        gun.delay = g.delay;
        gun.spawnValuesY = 5;
        ++n;
    }

    auto& life = root.addComponent<EnemyLifeController>();
    life.originalEnemyHealth = s.health;
    // Set together with the original health, so a new ship starts at full strength.
    life.enemyHealth = s.health;
    life.puntosPorDestruir = s.points;
    life.destructionVFX = s.explosion;
    life.hitEffect = &FxHit;
    // Hit flashes attach to the ship itself, which is what the reserved child slots above are for.
    life.hitEffectPosition = &root;
    life.multiplicadorAparicion = s.dropMultiplier;
    life.velocidadDanyo = 3;

    // Bodies hurt what they ram; separators and asteroids knock ships aside instead of breaking them.
    root.addComponent<EnemyCollisionController>();
    root.addComponent<EnemyKnockbackCollisionController>().desplazamientoColision = 2;
}

void buildShipA(GameObject& root) {
    buildShip(root, {"EnemyShip", kEnemyDartArt, {1.3f, 1.2f, 1.3f}, 1.0f, -0.05f, 1.5f, 2.0f, 2, 100,
                     &FxExplosionS, 1, false},
              {{{0, 0, 1.05f}, &ShotE, 2.0f, 1.0f}});
}

void buildShipB(GameObject& root) {
    // The delays of 0.8 and 1.7 lie 0.9 apart, half of the shared fire rate of 1.8, which staggers
    // the two pods.
    buildShip(root, {"EnemyShip", kEnemyTwinArt, {1.7f, 1.2f, 1.5f}, 1.0f, -0.04f, 1.0f, 1.3f, 4, 250,
                     &FxExplosionS, 1, false},
              {{{0.52f, 0, 1.15f}, &ShotE, 1.8f, 0.8f}, {{-0.52f, 0, 1.15f}, &ShotE, 1.8f, 1.7f}});
}

void buildShipC(GameObject& root) {
    buildShip(root, {"EnemyShip", kEnemyWeaverArt, {1.5f, 1.2f, 1.1f}, 1.0f, -0.08f, 4.0f, 2.6f, 1, 150,
                     &FxExplosionS, 1, true},
              {{{0, 0, 0.95f}, &ShotENeedle, 1.4f, 0.6f}});
}

void buildShipD(GameObject& root) {
    // Two guns share one muzzle and one rate but start 0.25 apart, which makes the double tap.
    buildShip(root, {"EnemyShip", kEnemyStrikerArt, {1.3f, 1.2f, 1.5f}, 1.0f, -0.035f, 0.6f, 0.6f, 3, 200,
                     &FxExplosionS, 1, false},
              {{{0, 0, 1.35f}, &ShotEHeavy, 1.8f, 0.5f}, {{0, 0, 1.35f}, &ShotEHeavy, 1.8f, 0.75f}});
}

// Five health: a ram costs the hero five of six, a heavy blow that still leaves a sliver.
void buildTank(GameObject& root) {
    // The scale of 1.5 also stretches the muzzle offsets: 1.25 ahead becomes 1.875 and 0.78 to the
    // side becomes 1.17.
    buildShip(root, {"SpecialEnemy", kEnemyTankArt, {2.0f, 1.2f, 1.8f}, 1.5f, -0.025f, 0.8f, 1.0f, 5, 500,
                     &FxExplosionL, 2, false},
              {{{0, 0, 1.25f}, &ShotEHeavy, 2.4f, 1.0f},
               {{0.78f, 0, 1.15f}, &ShotE, 1.6f, 1.4f},
               {{-0.78f, 0, 1.15f}, &ShotE, 1.6f, 2.2f}});
}

struct ShotLook {
    const char* art;
    float speed;
    float power;
    float radius;
    Color trail;
};

void buildShot(GameObject& root, const ShotLook& s) {
    root.tag = "EnemyShoot";
    root.layer = PhysicsLayers::EnemyShot;
    root.addComponent<FPPoolID>();
    // A sphere keeps the same shape when the mover pitches the root, so the collider needs no
    // counter-turned child as the look does.
    auto& body = root.addComponent<SphereCollider>();
    body.isTrigger = true;
    body.radius = s.radius;

    // The shot's root is pitched down by its mover; the look is turned back so it lies flat in the play plane.
    GameObject& look = root.createChild("Look");
    look.transform().setLocalEulerAngles({90, 0, 0});
    look.addComponent<Renderer>().art = s.art;

    auto& trail = root.addComponent<TrailRenderer>();
    trail.time = 0.12f;
    // Slightly narrower than the shot, whose width is twice the radius: ShotE's 0.2 gives a trail
    // 0.28 wide behind a 0.4 body.
    trail.startWidth = s.radius * 1.4f;
    trail.startColor = s.trail;
    // Fades to the same colour at zero alpha, so the tail thins out without shifting in hue.
    trail.endColor = s.trail.withAlpha(0);
    trail.maxPoints = 8;

    root.addComponent<MoverDisparoEnemigo>().speed = s.speed;
    auto& hit = root.addComponent<EnemyLaserCollisionController>();
    hit.laserPower = s.power;
    hit.muzzleFire = &FxEnemyMuzzle;
    hit.explosion = &FxSpark;

    auto& life = root.addComponent<DestroyByTime>();
    // Ends a shot that hits nothing, so strays do not pile up.
    life.originalLifeTime = 4;
    life.lifetime = 4;
}
} // namespace

const Template EnemyShipA{"EnemyShipA", &buildShipA};
const Template EnemyShipB{"EnemyShipB", &buildShipB};
const Template EnemyShipC{"EnemyShipC", &buildShipC};
const Template EnemyShipD{"EnemyShipD", &buildShipD};
const Template SpecialTank{"SpecialTank", &buildTank};

// The three shots share a power of 1 and differ in art, speed, radius and trail colour; the needle
// flies twice as fast as the heavy orb, -0.24 against -0.12.
const Template ShotE{"ShotE", [](GameObject& r) { buildShot(r, {kEnemyShotArt, -0.16f, 1, 0.2f, {1, 0.2f, 0.5f, 0.7f}}); }};
const Template ShotEHeavy{"ShotEHeavy",
                          [](GameObject& r) { buildShot(r, {kEnemyHeavyShotArt, -0.12f, 1, 0.3f, {1, 0.5f, 0.1f, 0.7f}}); }};
const Template ShotENeedle{"ShotENeedle",
                           [](GameObject& r) { buildShot(r, {kEnemyNeedleShotArt, -0.24f, 1, 0.15f, {1, 0.85f, 0.2f, 0.7f}}); }};
