/*
 * Bursts a shot on the player or on an object whose tag contains "Limite", and passes through the
 * rest. Start and hand-out both request the muzzle flash, with a flag to tell them apart.
 */
#include "game/enemies/LandscapeEnemyLaserCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/ShotBurst.h"
#include "game/player/LandscapePlayerLifeController.h"

void LandscapeEnemyLaserCollisionController::onStart() { ShotBurst::fogonazo(gameObject(), muzzleFire, true); }

void LandscapeEnemyLaserCollisionController::onHandOut() { ShotBurst::fogonazo(gameObject(), muzzleFire, false); }

void LandscapeEnemyLaserCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    if (otro.compareTag("Player")) {
        // Only the landscape life component is hurt; the burst follows even if the player object
        // has none.
        if (auto* vida = otro.getComponent<LandscapePlayerLifeController>()) vida->GetDamage(laserPower);
        ShotBurst::revienta(gameObject(), explosion);
    } else if (otro.tagContains("Limite")) {
        ShotBurst::revienta(gameObject(), explosion);
    }
}
