/*
 * Leaves the effects to ShotBurst: a muzzle flash on start and at each hand-out from the pool, and
 * a burst on contact.
 */
#include "game/enemies/AllyLaserCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/ShotBurst.h"

void AllyLaserCollisionController::onStart() { ShotBurst::fogonazo(gameObject(), muzzleFire, true); }

void AllyLaserCollisionController::onHandOut() { ShotBurst::fogonazo(gameObject(), muzzleFire, false); }

void AllyLaserCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    // Matches part of the tag, so "EnemyAsteroid" counts too, while "Player" must match whole.
    // Other tags leave the shot untouched.
    if (otro.tagContains("Enemy")) {
        ShotBurst::hiereEnemigo(otro, laserPower, false);
        ShotBurst::revienta(gameObject(), explosion);
    } else if (otro.compareTag("Player")) {
        ShotBurst::revienta(gameObject(), explosion);
    }
}
