/*
 * Makes a hull part flash with the boss while holding no life of its own. Each frame copies the
 * boss's current life and moves the tint one step back toward normal; GetDamage starts a new
 * flash. Both go through BossHitTint with the lists filled at start.
 */
#include "game/bosses/FinalBossReplicaDamage.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/Renderer.h"
#include "game/bosses/BossHitTint.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/core/PauseMenuController.h"

void FinalBossReplicaDamage::onStart() {
    scriptPadreFinalBossRipper = getComponentInParent<FinalBossRipperController>();
    rendererMateriales_ = BossHitTint::registra(gameObject(), materials, originalColors, objectConTexturaEspecial);
}

void FinalBossReplicaDamage::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    if (FinalBossRipperController* jefe = scriptPadreFinalBossRipper.get()) enemyHealth = jefe->vidaFaseActual();
    // The look is fixed at registration, so a part uses the same fade throughout.
    if (objectConTexturaEspecial) cambiaColorTEXTURANaveDanyada();
    else cambiaColorNaveDanyada();
}

void FinalBossReplicaDamage::cambiaColorNaveDanyada() {
    BossHitTint::desvaneceColor(rendererMateriales_, materials, originalColors, velocidadDanyo);
}

void FinalBossReplicaDamage::cambiaColorTEXTURANaveDanyada() {
    BossHitTint::desvaneceTextura(rendererMateriales_, materials, valorCambioText, velocidadDanyo);
}

void FinalBossReplicaDamage::GetDamage(float damage) {
    // The amount only decides whether to flash; nothing is taken from the boss's life here.
    if (damage <= 0) return;
    const FinalBossRipperController* jefe = scriptPadreFinalBossRipper.get();
    const bool fase2 = jefe && jefe->FaseActualRipperFinalBoss == 2;
    // enemyHealth dates from the last frame, so right after the phase change it can still be the
    // spent life of phase 1. Phase 2 therefore flashes whatever it says.
    if (enemyHealth <= 0 && !fase2) return;
    BossHitTint::golpe(rendererMateriales_, materials, objectConTexturaEspecial, valorCambioText);
}
