/*
 * Takes a player shot from muzzle flash to burst, leaving the effects, the damage and the return
 * to the pool to ShotBurst. Tags are matched by content, so "EnemyAsteroid" counts as an enemy
 * here and hiereEnemigo sorts out the finer cases.
 */
#include "game/enemies/PlayerLaserCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/enemies/ShotBurst.h"

void PlayerLaserCollisionController::onStart() { ShotBurst::fogonazo(gameObject(), muzzleFire, true); }

void PlayerLaserCollisionController::onHandOut() {
    ShotBurst::fogonazo(gameObject(), muzzleFire, false);
    // No streak from where the shot last flew.
    if (auto* trail = getComponentInChildren<TrailRenderer>(true)) trail->clear();
}

void PlayerLaserCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    if (otro.tagContains("Enemy")) {
        ShotBurst::hiereEnemigo(otro, laserPower, true);
        // Comes after the damage because it takes the shot out of play.
        ShotBurst::revienta(gameObject(), explosion);
    } else if (otro.tagContains("Ally")) {
        ShotBurst::revienta(gameObject(), explosion);
    }
}
