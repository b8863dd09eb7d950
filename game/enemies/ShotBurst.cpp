#include "game/enemies/ShotBurst.h"

#include "engine/scene/Pool.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/EnemyLifeController.h"

namespace ShotBurst {

void fogonazo(GameObject& shot, const Template* muzzleFire, bool primeraActivacion) {
    if (!muzzleFire) return;
    if (!Pool::present() && !primeraActivacion) return;
    spawnFromPool(*muzzleFire, shot.transform().position(), muzzleFire->rotation());
}

void revienta(GameObject& shot, const Template* explosion) {
    if (explosion) spawnFromPool(*explosion, shot.transform().position(), shot.transform().rotation());
    returnToPool(shot);
}

void hiereEnemigo(GameObject& otro, float power) {
    auto* vida = otro.getComponent<EnemyLifeController>();
    if (!vida) return;
    if (otro.compareTag("EnemyAsteroid")) {
        // Asteroids only show that they were hit; they break on contact, not by fire.
        vida->GetDamage(0, false);
    } else if (!otro.compareTag("EnemyFinalBossSnake") && !otro.compareTag("EnemyRipperFinalBoss")) {
        // The snake handles its own hits; the Ripper's turrets join with the Ripper boss.
        vida->GetDamage(power, true);
    }
}
} // namespace ShotBurst
