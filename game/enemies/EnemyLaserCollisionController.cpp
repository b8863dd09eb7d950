/*
 * Turns a shot's trigger contacts into damage and a burst, choosing by the other object's tag. The
 * victim is hurt before the shot bursts, and the burst follows even when no life component is
 * found. Start and hand-out both ask for the muzzle flash, told apart by the last argument.
 */
#include "game/enemies/EnemyLaserCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/allies/AllyLifeController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/ShotBurst.h"
#include "game/player/PlayerLifeController.h"

void EnemyLaserCollisionController::onStart() { ShotBurst::fogonazo(gameObject(), muzzleFire, true); }

void EnemyLaserCollisionController::onHandOut() { ShotBurst::fogonazo(gameObject(), muzzleFire, false); }

void EnemyLaserCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    if (otro.compareTag("Ally")) {
        // The wingman's own life component scales the hit by difficulty; the player below takes
        // laserPower as it is.
        if (auto* vida = otro.getComponent<AllyLifeController>()) vida->GetDamage(vida->danyoSegunDificultad(laserPower));
        ShotBurst::revienta(gameObject(), explosion);
    } else if (otro.compareTag("Player")) {
        if (auto* vida = otro.getComponent<PlayerLifeController>()) vida->GetDamage(laserPower);
        ShotBurst::revienta(gameObject(), explosion);
    } else if (otro.tagContains("Enemy")) {
        // Enemies hurt each other, for no score.
        if (!otro.compareTag("EnemyAsteroid"))
            if (auto* vida = otro.getComponent<EnemyLifeController>()) vida->GetDamage(laserPower, false);
        // Asteroids get here too: they stop the shot but take no damage from it.
        ShotBurst::revienta(gameObject(), explosion);
    } else if (otro.compareTag("DisparoJugador")) {
        ShotBurst::revienta(gameObject(), explosion);
    }
}
