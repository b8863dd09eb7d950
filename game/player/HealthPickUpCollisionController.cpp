#include "game/player/HealthPickUpCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/allies/AllyLifeController.h"
#include "game/core/PoolHelpers.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/PlayerLifeController.h"

template <class Life>
void HealthPickUpCollisionController::reparaJugador(Life& vida) {
    // A full repair is worked out anew at each collection of the same pooled pickup.
    if (gameObject().nameContains("Full")) cantidadCuracion = vida.MAXPlayerHealth - vida.PlayerHealth;
    vida.powerUpEffectVFX = templateExplosionPowerUp;
    vida.HealthShip(cantidadCuracion);
}

void HealthPickUpCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    if (!otro.compareTag("Player") && !otro.compareTag("Ally")) return;
    if (auto* vida = otro.getComponent<PlayerLifeController>()) reparaJugador(*vida);
    if (auto* vida = otro.getComponent<LandscapePlayerLifeController>()) reparaJugador(*vida);
    reparaAliado(otro);
    recoge();
}

void HealthPickUpCollisionController::recoge() {
    if (!gameObject().activeInHierarchy()) return;
    returnToPool(gameObject()); // what has no pool to go back to is destroyed
}

void HealthPickUpCollisionController::reparaAliado(GameObject& aliado) {
    auto* vida = aliado.getComponent<AllyLifeController>();
    if (!vida) return;
    if (gameObject().nameContains("Full")) cantidadCuracion = vida->MAXAllyHealth - vida->AllyHealth;
    vida->powerUpEffectVFX = templateExplosionPowerUp;
    // A wingman out of energy is on its way home and cannot be repaired.
    if (vida->AllyHealth > 0) vida->HealthShip(cantidadCuracion);
}
