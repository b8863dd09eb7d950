/*
 * Builds the pickups in two sets of four, one for the portrait field and one for the landscape
 * stage. A common base gives each its trigger, picture, drift and time limit, and a thin layer on
 * top adds the component that acts when it is collected. The landscape flag reaches only the base,
 * where it chooses the mover and the height.
 */
#include "content/templates/PickupTemplates.h"
#include "content/PhysicsLayers.h"

#include "content/art/PickupArt.h"
#include "content/templates/EffectTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/Renderer.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/LandscapeSmallEnemyMove.h"
#include "game/enemies/DestroyByTime.h"
#include "game/player/HealthPickUpCollisionController.h"
#include "game/player/Mover.h"
#include "game/player/PowerUpActivator.h"

namespace {
// Untagged, drifting slowly down the field (in landscape toward the left, settling on the play plane at y 0); a
// pickup nobody takes is gone after twelve seconds.
void pickup(GameObject& root, const char* art, bool landscape) {
    // The boss beam's ray mask leaves this layer out, so a pickup drifting through the beam does
    // not stop it.
    root.layer = PhysicsLayers::Pickup;
    root.addComponent<FPPoolID>();
    auto& c = root.addComponent<SphereCollider>();
    c.isTrigger = true;
    c.radius = 0.5f;
    auto& look = root.addComponent<Renderer>();
    look.art = art;
    look.sortingOrder = 4;
    if (landscape) {
        auto& m = root.addComponent<LandscapeSmallEnemyMove>();
        m.speed = -0.03f;
        m.spawnValuesY = 0;
    } else {
        auto& m = root.addComponent<Mover>();
        // The hero's portrait shots use the same mover with 0.4, so the minus sign is what sends a
        // pickup the other way.
        m.speed = -0.03f;
        // The portrait ship flies at height 5 and its hull is only 0.4 tall, so a pickup on
        // another plane could pass it without touching.
        m.spawnValuesY = 5;
    }
    auto& life = root.addComponent<DestroyByTime>();
    life.originalLifeTime = 12;
    life.lifetime = 12;
}

void powerUp(GameObject& root, const char* art, bool landscape = false) {
    pickup(root, art, landscape);
    // Nothing set here tells a new life from a weapon power-up; the two differ only in template
    // name and art.
    root.addComponent<PowerUpActivator>().templateParticulasPowerUp = &PowerUpFX;
}

void repair(GameObject& root, const char* art, bool landscape = false) {
    pickup(root, art, landscape);
    auto& heal = root.addComponent<HealthPickUpCollisionController>();
    heal.cantidadCuracion = 1;
    heal.templateExplosionPowerUp = &HealFX;
}
} // namespace

const Template PickUpNewLife{"PickUp_NewLife", [](GameObject& r) { powerUp(r, kPickUpNewLifeArt); }};
const Template PickUpHealth{"PickUp_Health", [](GameObject& r) { repair(r, kPickUpHealthArt); }};
const Template PickUpHealthFull{"PickUp_HealthFull", [](GameObject& r) { repair(r, kPickUpHealthFullArt); }};
const Template PickUpWeaponPower{"PickUp_WeaponPower", [](GameObject& r) { powerUp(r, kPickUpWeaponPowerArt); }};

// The art is shared with the portrait set, so a changed picture shows in both stages.
const Template PickUpLNewLife{"PickUpL_NewLife", [](GameObject& r) { powerUp(r, kPickUpNewLifeArt, true); }};
const Template PickUpLHealth{"PickUpL_Health", [](GameObject& r) { repair(r, kPickUpHealthArt, true); }};
const Template PickUpLHealthFull{"PickUpL_HealthFull", [](GameObject& r) { repair(r, kPickUpHealthFullArt, true); }};
const Template PickUpLWeaponPower{"PickUpL_WeaponPower",
                                  [](GameObject& r) { powerUp(r, kPickUpWeaponPowerArt, true); }};
