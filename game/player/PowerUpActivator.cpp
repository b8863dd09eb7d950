#include "game/player/PowerUpActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyWeaponController.h"
#include "game/core/GameController.h"
#include "game/core/PoolHelpers.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerShooting.h"

template <class Life, class Weapon>
void PowerUpActivator::potenciaJugador(Life& vida, Weapon* arma) {
    vida.powerUpEffectVFX = templateParticulasPowerUp;
    vida.HealthShip(0);
    if (gameObject().nameContains("NewLife")) {
        GameController::otorgaVidaExtra();
    } else if (arma && arma->weaponPower < arma->maxweaponPower) {
        arma->weaponPower += 1;
        GameController::currentWeaponPower += 1;
    }
}

void PowerUpActivator::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    if (otro.compareTag("Player")) {
        if (auto* vida = otro.getComponent<PlayerLifeController>())
            potenciaJugador(*vida, PlayerShooting::instance.get());
        if (auto* vida = otro.getComponent<LandscapePlayerLifeController>())
            potenciaJugador(*vida, LandscapePlayerShooting::instance.get());
        recoge();
        return; // collected: the hero carries no wingman's parts
    }
    if (potenciaAliado(otro)) recoge();
}

void PowerUpActivator::recoge() {
    // Going back to the pool also frees the pickup's slot on the field.
    if (!gameObject().activeInHierarchy()) return;
    returnToPool(gameObject()); // what has no pool to go back to is destroyed
}

bool PowerUpActivator::potenciaAliado(GameObject& aliado) {
    auto* vida = aliado.getComponent<AllyLifeController>();
    auto* arma = aliado.getComponent<AllyWeaponController>();
    if (!vida || !arma) return false;
    vida->powerUpEffectVFX = templateParticulasPowerUp;
    vida->HealthShip(0);
    // The faster rhythm takes hold the next time the wingman's fire restarts.
    arma->weaponPower = 2;
    arma->fireRate = 0.3f;
    arma->delay = 0.3f;
    return true;
}
