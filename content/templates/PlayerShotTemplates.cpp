#include "content/templates/PlayerShotTemplates.h"
#include "content/PhysicsLayers.h"

#include "content/art/ShotArt.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/PlayerTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/PlayerLaserCollisionController.h"
#include "game/player/Mover.h"
#include "game/player/PlayerKnockbackCollisionController.h"
#include "game/player/PlayerLaserShootMovLandscape.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerShooting.h"

namespace {
void expiresAfter(GameObject& root, float seconds) {
    auto& t = root.addComponent<DestroyByTime>();
    t.lifetime = seconds;
    t.originalLifeTime = seconds;
}

// What every hero shot shares: pooled, a trigger on its own layer, a glowing look and a time limit. The landscape
// weapon rolls its shots a quarter (roll 270 flying right, 90 flying left) and they fly along world x: their look,
// drawn along +z, sits on a child that undoes the roll and then turns it along the flight, so it lies flat.
GameObject& shotBody(GameObject& root, const char* art, Color trail, bool landscape = false) {
    root.tag = "DisparoJugador";
    root.layer = PhysicsLayers::PlayerShot;
    root.addComponent<FPPoolID>();
    auto& box = root.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {0.22f, 1.4f, 0.8f};
    GameObject* holder = &root;
    if (landscape) {
        GameObject& unroll = root.createChild("Unroll");
        unroll.transform().setLocalEulerAngles({0, 0, 90});
        holder = &unroll.createChild("Look");
        holder->transform().setLocalEulerAngles({0, 90, 0});
    }
    auto& look = holder->addComponent<Renderer>();
    look.art = art;
    look.sortingOrder = 4;
    auto& tr = root.addComponent<TrailRenderer>();
    tr.time = 0.10f;
    tr.startWidth = 0.14f;
    tr.endWidth = 0.0f;
    tr.startColor = trail;
    tr.endColor = trail.withAlpha(0);
    tr.maxPoints = 12;
    expiresAfter(root, 2.0f);
    return root;
}

void addHits(GameObject& root, float power) {
    auto& hit = root.addComponent<PlayerLaserCollisionController>();
    hit.laserPower = power;
    hit.muzzleFire = &MuzzleFlashFX;
    hit.explosion = &ShotSparkFX;
}

void buildShotP(GameObject& root, const char* art, Color trail, float power) {
    shotBody(root, art, trail);
    auto& mover = root.addComponent<Mover>();
    mover.speed = 0.4f;
    mover.spawnValuesY = 5;
    addHits(root, power);
}

void buildShotL(GameObject& root, const char* art, Color trail, float power) {
    shotBody(root, art, trail, true);
    auto& mover = root.addComponent<PlayerLaserShootMovLandscape>();
    mover.speed = 0.35f;
    mover.spawnValuesY = 0;
    addHits(root, power);
}

constexpr Color kTrailCyan{0.35f, 0.85f, 1.0f, 0.7f};
constexpr Color kTrailBlue{0.45f, 0.6f, 1.0f, 0.75f};
} // namespace

const Template PlayerShotLV1{"ShotP_LV1", [](GameObject& r) { buildShotP(r, kShotP1Art, kTrailCyan, 1.0f); }};
const Template PlayerShotLV2{"ShotP_LV2", [](GameObject& r) { buildShotP(r, kShotP2Art, kTrailBlue, 0.8f); }};
const Template PlayerShotLandscapeLV1{"ShotL_LV1", [](GameObject& r) { buildShotL(r, kShotL1Art, kTrailCyan, 1.0f); }};
const Template PlayerShotLandscapeLV2{"ShotL_LV2", [](GameObject& r) { buildShotL(r, kShotL2Art, kTrailBlue, 1.5f); }};

void equipPlayerShipWeapons(GameObject& root) {
    // Muzzle points in the ship's own frame: the root is turned to yaw 180, so the nose is toward local -z
    // and the ship's right is local -x.
    GameObject& central = root.createChild("GunCentral");
    central.transform().setLocalPosition({0, 0, -1.0f});
    GameObject& right = root.createChild("GunRight");
    right.transform().setLocalPosition({-0.45f, 0, -0.45f});
    GameObject& left = root.createChild("GunLeft");
    left.transform().setLocalPosition({0.45f, 0, -0.45f});

    auto* gun = root.getComponent<PlayerShooting>();
    if (!gun) gun = &root.addComponent<PlayerShooting>();
    gun->centralGun = &central;
    gun->rightGun = &right;
    gun->leftGun = &left;
    gun->spawnValuesY = 5;
    gun->fireRate = 5;
    gun->projectileObject = &PlayerShotLV1;
    gun->projectileObjectLV2 = &PlayerShotLV2;
    gun->maxweaponPower = 3;

    auto* life = root.getComponent<PlayerLifeController>();
    if (!life) life = &root.addComponent<PlayerLifeController>();
    life->destructionVFX = &ShipExplosionFX;
    life->hitEffectVFX = &ShipHitFX;
    life->powerUpEffectVFX = &PowerUpFX;
    life->tempInvencible = 0.4f;
    life->originalTempInvencible = 0.4f;

    root.addComponent<PlayerKnockbackCollisionController>().desplazamientoColision = 2;
}
