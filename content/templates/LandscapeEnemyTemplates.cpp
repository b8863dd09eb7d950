/*
 * Builds the snake stage's two small enemy ships and the bolt they fire. One builder makes both
 * ships from a short record of numbers: collider, mover, gun and life go on the root, and only the
 * picture goes on a turned child, so sizes and offsets stay in the root's own axes with x along
 * the flight. The gun holds the address of the bolt's template, and the bolt flies with the same
 * mover component as the ships, only faster.
 */
#include "content/templates/LandscapeEnemyTemplates.h"
#include "content/PhysicsLayers.h"

#include "content/art/EnemyArt.h"
#include "content/templates/EffectTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/EnemyCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/EnemyWeaponController.h"
#include "game/enemies/LandscapeEnemyLaserCollisionController.h"
#include "game/enemies/LandscapeSmallEnemyMove.h"

namespace {
// The spawners hand these out unturned; their looks, drawn nose along +z, are turned to face the left (-x).
constexpr float kFaceLeft = -90;

// The templates at the end fill this by position, so a field inserted in the middle can shift the
// plain numbers behind it into the wrong places.
struct LShip {
    const char* art;
    // Measured in the root's axes, not the turned picture's: x is the length along the flight, z
    // the width across it.
    Vector3 hull;
    float speed; // x per frame
    float health;
    int points;
    float fireRate;
    float delay;
};

void buildLandscapeShip(GameObject& root, const LShip& s) {
    root.tag = "EnemyShip";
    root.layer = PhysicsLayers::Enemy;
    root.transform().reserveChildren(64); // the hit flashes of a stream of fire
    root.addComponent<FPPoolID>();
    auto& hull = root.addComponent<BoxCollider>();
    hull.isTrigger = true;
    hull.size = s.hull;

    GameObject& look = root.createChild("Look");
    look.transform().setLocalEulerAngles({0, kFaceLeft, 0});
    look.addComponent<Renderer>().art = s.art;

    auto& mover = root.addComponent<LandscapeSmallEnemyMove>();
    mover.speed = s.speed;
    mover.spawnValuesY = 0;

    // The muzzle sits clear of the nose: enemy shots hurt any enemy they touch, their own ship included.
    GameObject& muzzle = root.createChild("ShotSpawn");
    // Half the hull plus 0.45: a 1.3 long hull puts the muzzle at x -1.1, a 1.5 long one at -1.2.
    // The bolt's radius is 0.2, which leaves 0.25 free between it and the hull.
    muzzle.transform().setLocalPosition({-(s.hull.x * 0.5f + 0.45f), 0, 0});
    auto& gun = root.addComponent<EnemyWeaponController>();
    gun.shot = &ShotEL;
    gun.shotSpawn = &muzzle;
    gun.fireRate = s.fireRate;
    gun.delay = s.delay;
    gun.spawnValuesY = 0;

    auto& life = root.addComponent<EnemyLifeController>();
    // Original and current health start equal, so change them as a pair.
    life.originalEnemyHealth = s.health;
    life.enemyHealth = s.health;
    life.puntosPorDestruir = s.points;
    life.destructionVFX = &FxExplosionS;
    life.hitEffect = &FxHit;
    life.hitEffectPosition = &root;
    life.multiplicadorAparicion = 1;
    life.velocidadDanyo = 3;
    root.addComponent<EnemyCollisionController>();
}

void buildShotEL(GameObject& root) {
    root.tag = "EnemyShoot";
    root.layer = PhysicsLayers::EnemyShot;
    root.addComponent<FPPoolID>();
    auto& body = root.addComponent<SphereCollider>();
    body.isTrigger = true;
    body.radius = 0.2f;

    GameObject& look = root.createChild("Look");
    look.transform().setLocalEulerAngles({0, kFaceLeft, 0});
    look.addComponent<Renderer>().art = kEnemyShotArt;
    auto& trail = root.addComponent<TrailRenderer>();
    trail.time = 0.12f;
    trail.startWidth = 0.28f;
    trail.startColor = {1, 0.2f, 0.5f, 0.7f};
    trail.endColor = trail.startColor.withAlpha(0);
    trail.maxPoints = 8;

    auto& mover = root.addComponent<LandscapeSmallEnemyMove>();
    // Has to outrun the ships, which move at -0.06 and -0.045 in the same direction; a slower bolt
    // would be caught by the ship that fired it.
    mover.speed = -0.15f;
    mover.spawnValuesY = 0;
    auto& hit = root.addComponent<LandscapeEnemyLaserCollisionController>();
    hit.laserPower = 0.5f;
    hit.muzzleFire = &FxEnemyMuzzle;
    hit.explosion = &FxSpark;
    auto& life = root.addComponent<DestroyByTime>();
    life.originalLifeTime = 4;
    life.lifetime = 4;
}
} // namespace

// A const at namespace scope is private to its file unless declared extern first, so a new
// template also needs its line in the header included above.
const Template LEnemy{"EnemyShipL", [](GameObject& r) {
                          buildLandscapeShip(r, {kEnemyDartArt, {1.3f, 1.2f, 1.3f}, -0.06f, 2, 100, 2.5f, 1.0f});
                      }};
const Template LEnemyB{"EnemyShipLB", [](GameObject& r) {
                           buildLandscapeShip(r, {kEnemyTwinArt, {1.5f, 1.2f, 1.7f}, -0.045f, 4, 200, 2.5f, 1.6f});
                       }};
const Template ShotEL{"ShotEL", &buildShotEL};
