/*
 * Flashes a hull part on a hit and fades it back each frame. It takes no life away: its energy is
 * a copy of the boss's current phase life.
 */
#include "game/bosses/FinalBossReplicaDamage.h"

#include "engine/core/GameObject.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/core/PauseMenuController.h"

void FinalBossReplicaDamage::onStart() {
    scriptPadreFinalBossRipper = getComponentInParent<FinalBossRipperController>();
    hitTint.take(gameObject(), HitTint::BlendLooks::ByBlendValue);
}

void FinalBossReplicaDamage::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    if (FinalBossRipperController* jefe = scriptPadreFinalBossRipper.get()) enemyHealth = jefe->vidaFaseActual();
    hitTint.fade(velocidadDanyo);
}

void FinalBossReplicaDamage::GetDamage(float damage) {
    if (damage <= 0) return;
    const FinalBossRipperController* jefe = scriptPadreFinalBossRipper.get();
    const bool fase2 = jefe && jefe->FaseActualRipperFinalBoss == 2;
    // The copy dates from the last unpaused frame. At zero the part stops flashing, except in
    // phase 2.
    if (enemyHealth <= 0 && !fase2) return;
    hitTint.hit(Color::red());
}
