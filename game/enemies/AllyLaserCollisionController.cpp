#include "game/enemies/AllyLaserCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/ShotBurst.h"

void AllyLaserCollisionController::onStart() { ShotBurst::fogonazo(gameObject(), muzzleFire, true); }

void AllyLaserCollisionController::onHandOut() { ShotBurst::fogonazo(gameObject(), muzzleFire, false); }

void AllyLaserCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    if (otro.tagContains("Enemy")) {
        if (otro.compareTag("EnemyAsteroid")) {
            if (auto* vida = otro.getComponent<EnemyLifeController>()) vida->GetDamage(0, false);
        } else if (!otro.compareTag("EnemyFinalBossSnake") && !otro.compareTag("EnemyRipperFinalBoss")) {
            if (auto* vida = otro.getComponent<EnemyLifeController>()) vida->GetDamage(laserPower, true);
        }
        // Full power on the Ripper's turrets joins with the Ripper boss.
        ShotBurst::revienta(gameObject(), explosion);
    } else if (otro.compareTag("Player")) {
        ShotBurst::revienta(gameObject(), explosion);
    }
}
