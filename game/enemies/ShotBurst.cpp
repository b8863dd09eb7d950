#include "game/enemies/ShotBurst.h"

#include "engine/scene/Pool.h"
#include "game/bosses/FinalBossTurretLifeController.h"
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

void hiereEnemigo(GameObject& otro, float power, bool disparoJugador) {
    if (otro.compareTag("EnemyRipperFinalBoss")) {
        // The hull takes no fire; only the boss's turrets do.
        if (auto* torreta = otro.getComponent<FinalBossTurretLifeController>())
            torreta->GetDamage(disparoJugador && torreta->danyoReducido() ? 0.25f * power : power, true);
        return;
    }
    auto* vida = otro.getComponent<EnemyLifeController>();
    if (!vida) return;
    if (otro.compareTag("EnemyAsteroid")) {
        // Asteroids only show that they were hit; they break on contact, not by fire.
        vida->GetDamage(0, false);
    } else if (!otro.compareTag("EnemyFinalBossSnake")) {
        // The snake handles its own hits.
        vida->GetDamage(power, true);
    }
}
} // namespace ShotBurst
