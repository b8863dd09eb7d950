#include "game/enemies/PlayerLaserCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/enemies/EnemyLifeController.h"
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
        if (otro.compareTag("EnemyAsteroid")) {
            // Asteroids only show that they were hit; they break on contact, not by fire.
            if (auto* vida = otro.getComponent<EnemyLifeController>()) vida->GetDamage(0, false);
        } else if (!otro.compareTag("EnemyFinalBossSnake") && !otro.compareTag("EnemyRipperFinalBoss")) {
            if (auto* vida = otro.getComponent<EnemyLifeController>()) vida->GetDamage(laserPower, true);
        }
        // The snake handles its own hits; the Ripper's turrets join with the Ripper boss.
        ShotBurst::revienta(gameObject(), explosion);
    } else if (otro.tagContains("Ally")) {
        ShotBurst::revienta(gameObject(), explosion);
    }
}
