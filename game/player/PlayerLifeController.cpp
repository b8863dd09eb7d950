/*
 * Keeps the portrait ship's health and turns its loss into a lost life. A hit that leaves health
 * starts the timer that onFrame counts down while the ship wobbles; a fatal one returns the ship
 * to the pool, where anotaMuerte resets the shared weapon power and health.
 * PortraitPlayerController also sets invencible during the entry flight, so the flag can be on
 * while the timer is at zero.
 */
#include "game/player/PlayerLifeController.h"

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/presentation/Renderer.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/DestroyByTime.h"

void PlayerLifeController::registraColores() {
    hitTint.take(gameObject(), HitTint::BlendLooks::ByColour);
    tempInvencible = 0;
}

void PlayerLifeController::onStart() { registraColores(); }

void PlayerLifeController::onHandOut() {
    // Left-over hit effects must not ride along into the next attempt.
    DestroyByTime::releaseAttachedEffects(gameObject());
    registraColores();
}

void PlayerLifeController::onReturn() {
    DestroyByTime::releaseAttachedEffects(gameObject());
    anotaMuerte(true);
}

void PlayerLifeController::onDestroy() { anotaMuerte(false); }

void PlayerLifeController::anotaMuerte(bool devueltaAlPool) {
    // Both onReturn and onDestroy lead here, so muerteJugador keeps one death from being charged
    // twice.
    if (PlayerHealth > 0 || GameController::muerteJugador) return;
    // Cleared on a return to the pool only; onDestroy leaves the shared reference as it is.
    if (devueltaAlPool) GameController::InstanciaMainPlayer = nullptr;
    GameController::currentWeaponPower = 1;
    GameController::MainPlayerHealth = GameController::MAXMainPlayerHealth;
    GameController::vidasActualesJugador = Mathf::addSaturated(GameController::vidasActualesJugador, -1);
    GameController::muerteJugador = true;
}

void PlayerLifeController::GetDamage(float damage) {
    // A ship already back in the pool (or marked destroyed) takes nothing more.
    if (invencible || invulnerableForTesting || !alive() || !gameObject().activeInHierarchy()) return;
    PlayerHealth -= damage;
    // A hit equal to the remaining health is fatal: 0.5 minus 0.5 gives 0.
    if (PlayerHealth <= 0) {
        MainPlayerDestruction();
        return;
    }
    if (damage > 0) {
        Device::vibrate(Device::kHitPulseMs);
        if (hitEffectVFX) spawnFromPool(*hitEffectVFX, transform().position(), Quaternion::identity(), &transform());
        hitTint.hit(Color::red());
    }
    invencible = true;
    tempInvencible = originalTempInvencible;
}

void PlayerLifeController::HealthShip(float health) {
    // With a maximum of 5, healing 1 at 4.5 gives 5.5 until onFrame clamps it.
    if (PlayerHealth < MAXPlayerHealth) PlayerHealth += health;
    else PlayerHealth = MAXPlayerHealth;
    if (powerUpEffectVFX)
        spawnFromPool(*powerUpEffectVFX, transform().position(), Quaternion::identity(), &transform());
}

void PlayerLifeController::MainPlayerDestruction() {
    Device::vibrate(Device::kDeathPulseMs);
    if (destructionVFX) spawnFromPool(*destructionVFX, transform().position(), Quaternion::identity());
    returnToPool(gameObject());
}

void PlayerLifeController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    float dt = Time::deltaTime();

    // Skipped at zero or below, so the refilled value that anotaMuerte leaves is not overwritten.
    if (PlayerHealth > 0) {
        GameController::MAXMainPlayerHealth = MAXPlayerHealth;
        GameController::MainPlayerHealth = PlayerHealth;
    }

    // The red flash fades back to the recorded colours.
    hitTint.fade(velocidadDanyo);

    // While invulnerable the ship wobbles about its vertical axis, then settles facing up the field.
    bool gira = true;
    float objetivo = 180;
    if (tempInvencible > 0) {
        tempInvencible -= dt;
        float t = tempInvencible, T = originalTempInvencible;
        // With T = 0.4 the target yaw is 210 until 0.2 s is left, 150 until about 0.133, 210 until
        // 0.1, then 150.
        if (t < 0.25f * T) objetivo = 150;
        else if (t < T / 3.0f) objetivo = 210;
        else if (t < 0.5f * T) objetivo = 150;
        else if (t < T) objetivo = 210;
        else gira = false;
    } else {
        invencible = false;
        tempInvencible = 0;
    }
    if (gira) {
        Vector3 e = transform().localEulerAngles();
        // Each frame covers dt * 8 of the angle still open, about 13% at 60 frames per second, so
        // the yaw eases over.
        float yaw = Mathf::lerpAngle(e.y, objetivo, dt * 8.0f);
        transform().setLocalEulerAngles({0, yaw, e.z});
    }

    if (PlayerHealth > MAXPlayerHealth) PlayerHealth = MAXPlayerHealth;
}
