/*
 * Carries the landscape ship's health from a hit to its consequences: GetDamage either opens a
 * spell of invulnerability or sends the ship back to the pool, and anotaMuerte charges the lost
 * life to GameController. On unpaused frames onFrame publishes the health there while it is above
 * zero, fades the hit tint, runs the invulnerability timer and turns the ship. The flag invencible
 * blocks damage, and the timer tempInvencible decides when onFrame clears it.
 */
#include "game/player/LandscapePlayerLifeController.h"

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/presentation/Renderer.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/DestroyByTime.h"
#include "game/player/PlayerLifeController.h"

void LandscapePlayerLifeController::registraColores() {
    hitTint.take(gameObject(), HitTint::BlendLooks::ByColour);
    tempInvencible = 0;
}

void LandscapePlayerLifeController::onStart() { registraColores(); }

void LandscapePlayerLifeController::onHandOut() {
    // Left-over hit effects must not ride along into the next attempt.
    DestroyByTime::releaseAttachedEffects(gameObject());
    registraColores();
}

void LandscapePlayerLifeController::onReturn() {
    DestroyByTime::releaseAttachedEffects(gameObject());
    anotaMuerte(true);
}

void LandscapePlayerLifeController::onDestroy() { anotaMuerte(false); }

// Charges one life per death: a ship that leaves with health above zero costs nothing, and
// muerteJugador, set at the end, blocks a second charge for as long as it stays set.
void LandscapePlayerLifeController::anotaMuerte(bool devueltaAlPool) {
    if (PlayerHealth > 0 || GameController::muerteJugador) return;
    if (devueltaAlPool) GameController::InstanciaMainPlayer = nullptr;
    GameController::currentWeaponPower = 1;
    // Refills the shared health, which onFrame stops publishing once the ship's own reaches zero.
    GameController::MainPlayerHealth = GameController::MAXMainPlayerHealth;
    GameController::vidasActualesJugador = Mathf::addSaturated(GameController::vidasActualesJugador, -1);
    GameController::muerteJugador = true;
}

void LandscapePlayerLifeController::GetDamage(float damage) {
    // The testing switch covers both ships; a ship already back in the pool takes nothing more.
    if (invencible || PlayerLifeController::invulnerableForTesting || !alive() || !gameObject().activeInHierarchy())
        return;
    PlayerHealth -= damage;
    if (PlayerHealth <= 0) {
        MainPlayerDestruction();
        return;
    }
    if (damage > 0) {
        Device::vibrate(Device::kHitPulseMs);
        if (hitEffectVFX) spawnFromPool(*hitEffectVFX, transform().position(), Quaternion::identity(), &transform());
        hitTint.hit(Color::red());
    }
    // Reached with damage 0 as well, so a harmless contact also starts the timer, without flash or
    // vibration.
    invencible = true;
    tempInvencible = originalTempInvencible;
}

void LandscapePlayerLifeController::HealthShip(float health) {
    if (PlayerHealth < MAXPlayerHealth) PlayerHealth += health;
    else PlayerHealth = MAXPlayerHealth;
    if (powerUpEffectVFX)
        spawnFromPool(*powerUpEffectVFX, transform().position(), Quaternion::identity(), &transform());
}

void LandscapePlayerLifeController::MainPlayerDestruction() {
    Device::vibrate(Device::kDeathPulseMs);
    if (destructionVFX) spawnFromPool(*destructionVFX, transform().position(), Quaternion::identity());
    returnToPool(gameObject());
}

void LandscapePlayerLifeController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    float dt = Time::deltaTime();

    if (PlayerHealth > 0) {
        GameController::MAXMainPlayerHealth = MAXPlayerHealth;
        GameController::MainPlayerHealth = PlayerHealth;
    }
    rotacionY = LandsapeGameController::NaveGirada ? 90.0f : 270.0f;

    hitTint.fade(velocidadDanyo);

    // While invulnerable the ship wobbles about its vertical axis; otherwise the same step turns it to its facing.
    bool gira = true;
    float objetivo = rotacionY;
    // The time left picks the side: with T = 1.2 the target is +30 degrees until 0.6 is left, -30
    // until 0.4, +30 until 0.3, then -30.
    if (tempInvencible > 0) {
        tempInvencible -= dt;
        float t = tempInvencible, T = originalTempInvencible;
        if (t < 0.25f * T) objetivo = rotacionY - 30;
        else if (t < T / 3.0f) objetivo = rotacionY + 30;
        else if (t < 0.5f * T) objetivo = rotacionY - 30;
        else if (t < T) objetivo = rotacionY + 30;
        else gira = false;
    } else {
        // The frame that takes the timer to zero or below still runs the branch above, so damage
        // is let in again one frame later.
        invencible = false;
        tempInvencible = 0;
    }
    if (gira) {
        Vector3 e = transform().localEulerAngles();
        float yaw = Mathf::lerpAngle(e.y, objetivo, dt * 8.0f);
        transform().setLocalEulerAngles({0, yaw, e.z});
    }

    if (PlayerHealth > MAXPlayerHealth) PlayerHealth = MAXPlayerHealth;
}
