/*
 * Takes hits on a turret and passes them on to the boss that owns it. GetDamage clips a hit to the
 * life left, takes the same amount from the turret and from the boss's life for the current phase,
 * then hands it to the replicas. When life reaches 0 outside phase 2, Destruction pays for the
 * kill and removes or switches off the turret. Start and hand-out share one preparation, which
 * must find the boss among the parents: without it, hits are ignored.
 */
#include "game/bosses/FinalBossTurretLifeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Renderer.h"
#include "engine/scene/Pool.h"
#include "game/bosses/FinalBossLASERFINALController.h"
#include "game/bosses/FinalBossReplicaDamage.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/bosses/FinalBossWeaponController.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PickUpDrops.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/DestroyByTime.h"
#include "game/frontend/QelNewGameMenuController.h"

void FinalBossTurretLifeController::onBuilt() {
    // Room for the look's materials, so that the activations in play do not allocate.
    size_t n = 4;
    if (Renderer* r = gameObject().getComponentInChildren<Renderer>(true)) n = std::max(n, r->materials.size());
    hitTint.reserve(n);
}

void FinalBossTurretLifeController::onStart() { preparaTorreta(); }

void FinalBossTurretLifeController::onHandOut() {
    // Effects still attached from the last use are let go before the tint takes hold of the object
    // again.
    DestroyByTime::releaseAttachedEffects(gameObject());
    preparaTorreta();
}

// Life is left as it is: a turret keeps what it has until the boss sets it.
void FinalBossTurretLifeController::preparaTorreta() {
    scriptPadreFinalBossRipper = getComponentInParent<FinalBossRipperController>();
    hitTint.take(gameObject(), HitTint::BlendLooks::ByBlendValue);
    pickUpDropeado = false;
    noLuckThisTime = false;
}

void FinalBossTurretLifeController::onReturn() {
    DestroyByTime::releaseAttachedEffects(gameObject());
    hitTint.restore();
}

void FinalBossTurretLifeController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    hitTint.fade(velocidadDanyo);
}

// Without a boss above it the turret reports no reduction; the beam counts only while its script
// exists and is active.
bool FinalBossTurretLifeController::danyoReducido() const {
    const FinalBossRipperController* jefe = scriptPadreFinalBossRipper.get();
    if (!jefe) return false;
    const FinalBossLASERFINALController* laser = jefe->scriptLaserFinal.get();
    return jefe->contIniciarFuego > 0 || (laser && laser->activarLaserFinal);
}

Vector3 FinalBossTurretLifeController::puntoEfectos() const {
    return positionHITDestruction ? positionHITDestruction->transform().position() : transform().position();
}

void FinalBossTurretLifeController::GetDamage(float damage, bool golpeadoPorDisparo) {
    FinalBossRipperController* jefe = scriptPadreFinalBossRipper.get();
    if (!jefe) return;
    // A second shot of the same step may still report a hit on a turret already broken off.
    if (!gameObject().alive() || !gameObject().activeInHierarchy()) return;
    // Clipping keeps the boss from losing more than the turret had: with 3 life left, a hit of 5
    // becomes 3. It also leaves exactly 0, which the equality test for destruction relies on.
    if (enemyHealth - damage < 0) damage = enemyHealth;
    enemyHealth -= damage;
    if (jefe->FaseActualRipperFinalBoss == 1) jefe->VidaRipperFase1 -= damage;
    else jefe->VidaRipperFase2 -= damage;
    // Replicas get the clipped amount, not the shot's full power.
    for (const auto& r : arrayReplicarDanyo)
        if (r) r->GetDamage(damage);
    // The final turret stays at 0 in phase 2: the boss's death ends it.
    if (enemyHealth == 0 && jefe->FaseActualRipperFinalBoss != 2) {
        Destruction(golpeadoPorDisparo);
        return;
    }
    // A phase 2 turret already at 0 has its hits clipped to 0, so it shows neither effect nor
    // flash.
    if (damage <= 0) return;
    if (jefe->FaseActualRipperFinalBoss == 1 && hitEffect) {
        const bool conPool = Pool::present();
        Transform* padre = conPool && positionHITDestruction ? &positionHITDestruction->transform() : &transform();
        spawnFromPool(*hitEffect, puntoEfectos(), Quaternion::identity(), padre);
    }
    hitTint.hit(Color::red());
}

// Only a kill by a shot scores and drops pick-ups; the explosion and the removal happen either
// way.
void FinalBossTurretLifeController::Destruction(bool golpeadoPorDisparo) {
    if (destructionVFX) spawnFromPool(*destructionVFX, puntoEfectos(), Quaternion::identity());
    if (golpeadoPorDisparo) {
        const bool original = QelNewGameMenuController::dificultadActual == "Original";
        GameController::puntuacionJugador = Mathf::addSaturated(GameController::puntuacionJugador,
                                                                original ? 2 * puntosPorDestruir : puntosPorDestruir);
        PickUpDropper();
    }
    // With no pool the object is destroyed outright, so the reset below must not run.
    if (!Pool::present()) {
        destroy(gameObject());
        return;
    }
    // The turret stays on the ship, switched off; it never goes to a pool.
    gameObject().forEachComponentInChildren<FinalBossWeaponController>(
        [](FinalBossWeaponController& w) { w.CancelFire(); }, true);
    gameObject().setActive(false);
    // No pool will make these calls for a turret that stays on the ship, so both are made here:
    // the tint is restored and taken again, and the drop flags are cleared for its next
    // activation.
    onReturn();
    onHandOut();
}

void FinalBossTurretLifeController::PickUpDropper() {
    dropPickUps(transform().position(), multiplicadorAparicion, pickUpDropeado, noLuckThisTime);
}
