/*
 * Keeps an enemy's health from activation to removal. Starting and hand-out both refill it and
 * take the look for the damage tint, and each frame outside the pause menu fades that tint. Damage
 * either shows a hit or, once health is used up, leads to destruction, which places the effect,
 * pays score and drops for kills credited to the player, and then removes the enemy.
 */
#include "game/enemies/EnemyLifeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Renderer.h"
#include "engine/scene/Pool.h"
#include "engine/core/Time.h"
#include "game/core/FPPoolID.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PickUpDrops.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/EnemyWeaponController.h"
#include "game/enemies/MeteorSpawnFragments.h"
#include "game/frontend/QelNewGameMenuController.h"

namespace {
bool esOriginal() { return QelNewGameMenuController::dificultadActual == "Original"; }
} // namespace

void EnemyLifeController::onBuilt() {
    // Room for the look's materials, so that the first hand-out does not allocate.
    size_t n = 4;
    // Four is the minimum: a renderer with seven materials reserves seven, one with two still
    // reserves four.
    if (Renderer* r = gameObject().getComponentInChildren<Renderer>(true)) n = std::max(n, r->materials.size());
    hitTint.reserve(n);
}

void EnemyLifeController::onStart() { preparaEnemigo(); }

void EnemyLifeController::onHandOut() {
    DestroyByTime::releaseAttachedEffects(gameObject());
    preparaEnemigo();
}

void EnemyLifeController::onReturn() {
    DestroyByTime::releaseAttachedEffects(gameObject());
    hitTint.restore();
}

void EnemyLifeController::preparaEnemigo() {
    enemyHealth = originalEnemyHealth;
    // Inactive too: a fixed scene enemy is prepared again right after it is switched off.
    hitTint.take(gameObject(), HitTint::BlendLooks::ByBlendValue);
    pickUpDropeado = false;
    noLuckThisTime = false;
}

void EnemyLifeController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    hitTint.fade(velocidadDanyo);
}

void EnemyLifeController::GetDamage(float damage, bool golpeadoPorDisparo) {
    // A second shot of the same step may still report a hit on an enemy already gone.
    if (!gameObject().activeInHierarchy()) return;
    // Health is not clamped: a separator with 1 left that takes 3 stays in play at -2, and its
    // contacts read that sign. Other enemies are destroyed at zero or below.
    enemyHealth -= damage;
    const GameObject& g = gameObject();
    if (enemyHealth <= 0) {
        if (!g.tagContains("Separator")) {
            Destruction(golpeadoPorDisparo);
            return;
        }
        muestraHitEffect();
        return;
    }
    // Asteroids show the effect even for zero damage, because shots and ship contacts report a hit
    // on them with GetDamage(0, false). They turn red only when health is really lost.
    if (g.tagContains("Asteroid")) {
        muestraHitEffect();
        if (damage > 0) hitTint.hit(Color::red());
    } else if (damage > 0) {
        muestraHitEffect();
        hitTint.hit(Color::red());
    }
}

void EnemyLifeController::muestraHitEffect() {
    if (!hitEffect) return;
    spawnFromPool(*hitEffect, transform().position(), Quaternion::identity(), &transform());
}

void EnemyLifeController::Destruction(bool golpeadoPorDisparo) {
    const bool conPool = Pool::present();
    if (destructionVFX) {
        if (conPool) {
            Vector3 donde = hitEffectPosition ? hitEffectPosition->transform().position() : transform().position();
            spawnFromPool(*destructionVFX, donde, Quaternion::identity());
        } else {
            destructionVFX->instantiate(transform().position(), Quaternion::identity());
        }
    }
    // Kills by contact usually pass false and so give no score, drops or fragments; an asteroid
    // knocking a ship passes true.
    if (golpeadoPorDisparo) {
        // With 50 points set, a kill pays 50, or 100 on the "Original" difficulty.
        GameController::puntuacionJugador = Mathf::addSaturated(
            GameController::puntuacionJugador, esOriginal() ? 2 * puntosPorDestruir : puntosPorDestruir);
        PickUpDropper();
        if (auto* meteoro = getComponent<MeteorSpawnFragments>()) meteoro->spawnMeteorFragments();
    }
    // A special enemy is switched off in place and made ready for its next activation instead of
    // going back to the pool. Its guns are cancelled first, since they fire on a repeating timer.
    if (conPool && especialEnemyFP) {
        gameObject().forEachComponent<EnemyWeaponController>([](EnemyWeaponController& w) { w.CancelFire(); });
        gameObject().setActive(false);
        // Run by hand as part of this removal. It must come before preparaEnemigo, so that the
        // tint is restored before the look is taken again.
        onReturn();
        preparaEnemigo();
        return;
    }
    returnToPool(gameObject());
}

void EnemyLifeController::PickUpDropper() {
    dropPickUps(transform().position(), multiplicadorAparicion, pickUpDropeado, noLuckThisTime);
}
