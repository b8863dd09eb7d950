/*
 * Handles one boss shot from its muzzle flash to its burst. Start and pool hand-out both ask
 * ShotBurst for the flash, and a trigger contact either is ignored or ends the shot through
 * ShotBurst::revienta.
 */
#include "game/bosses/FinalBossLaserCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/enemies/ShotBurst.h"
#include "game/player/PlayerLifeController.h"

void FinalBossLaserCollisionController::onStart() { ShotBurst::fogonazo(gameObject(), muzzleFire, true); }

void FinalBossLaserCollisionController::onHandOut() {
    ShotBurst::fogonazo(gameObject(), muzzleFire, false);
    // A reused shot would otherwise draw a streak from where its last flight ended to its new
    // muzzle.
    if (auto* trail = getComponentInChildren<TrailRenderer>(true)) trail->clear();
}

void FinalBossLaserCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    const bool jugador = otro.compareTag("Player");
    if (!jugador && !otro.compareTag("DisparoJugador")) return;
    if (jugador) {
        // A ship without a life component takes no damage, but the shot still bursts.
        if (auto* vida = otro.getComponent<PlayerLifeController>()) vida->GetDamage(laserPower);
    } else if (gameObject().nameContains("Cometa")) {
        return; // comets fly through the player's shots
    }
    ShotBurst::revienta(gameObject(), explosion);
}
