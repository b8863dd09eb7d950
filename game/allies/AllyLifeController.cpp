/*
 * Runs a wingman's energy from spawn to retreat. GetDamage lowers the energy and opens a short
 * invulnerable window, which onFrame counts down, turning the ship and holding its gun silent
 * until it closes. When the energy is gone, AllyRetires only raises a flag on the movement
 * component, which does the flying. Each frame also copies the energy into static fields of
 * GameController, picked by the object's name. First start and reuse from the pool share
 * preparaAliado, so both begin from full energy.
 */
#include "game/allies/AllyLifeController.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/Renderer.h"
#include "engine/core/Time.h"
#include "game/allies/AllyMovementController.h"
#include "game/allies/AllyWeaponController.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/enemies/DestroyByTime.h"

namespace {
// The energy shown for a wingman that has none left: it is away, not lost.
constexpr float kEnergiaRetirado = 0.25f;
} // namespace

void AllyLifeController::onBuilt() {
    // Room for a few materials, so the set-up in play does not allocate.
    hitTint.reserve(4);
}

void AllyLifeController::onStart() { preparaAliado(); }

void AllyLifeController::onHandOut() {
    DestroyByTime::releaseAttachedEffects(gameObject());
    preparaAliado();
}

// The tint is put back before the ship leaves play, because the next hand-out takes the materials
// of this same object again.
void AllyLifeController::onReturn() {
    DestroyByTime::releaseAttachedEffects(gameObject());
    hitTint.restore();
}

// A zero timer means no invulnerable window at the start, despite the field's default of 0.3. The
// invencible flag is not touched here: the first unpaused onFrame clears it.
void AllyLifeController::preparaAliado() {
    AllyHealth = MAXAllyHealth;
    registraColores();
    tempInvencible = 0;
    scriptMovimientoaliado = getComponentInParent<AllyMovementController>();
    scriptDisparoAliado = getComponent<AllyWeaponController>();
    // Only the upper-case names are written here; the frame mirror also knows "Cat", "Hawk" and "Rizo".
    const GameObject& g = gameObject();
    if (g.nameContains("CAT")) GameController::energiaActualCAT = AllyHealth;
    if (g.nameContains("HAWK")) GameController::energiaActualHAWK = AllyHealth;
    if (g.nameContains("RIZO")) GameController::energiaActualRIZO = AllyHealth;
}

void AllyLifeController::registraColores() {
    hitTint.take(gameObject(), HitTint::BlendLooks::ByColour);
}

void AllyLifeController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    const float dt = Time::deltaTime();

    // HealthShip can overshoot: 3 of 4 plus a pickup of 2 gives 5, cut back to 4 here before the
    // energy is mirrored.
    if (AllyHealth > MAXAllyHealth) AllyHealth = MAXAllyHealth;

    hitTint.fade(velocidadDanyo);

    // Invulnerable: silent, wobbling between 150 and 210 degrees about its facing of 180.
    AllyWeaponController* arma = scriptDisparoAliado.get();
    bool gira = true;
    float objetivo = 180;
    if (tempInvencible > 0) {
        if (arma && arma->disparandoLaser) arma->CancelFire();
        tempInvencible -= dt;
        const float t = tempInvencible, T = originalTempInvencible;
        // The tests run from the smallest share up, so order matters. With T = 0.3 the ship aims
        // at 210 down to 0.15, at 150 down to 0.1, at 210 down to 0.075, then at 150 until the
        // window ends.
        if (t < T * 0.25f) objetivo = 150;
        else if (t < T / 3.0f) objetivo = 210;
        else if (t < T * 0.5f) objetivo = 150;
        else if (t < T) objetivo = 210;
        else gira = false;
    } else {
        // This is tried every frame, so the gun resumes by itself after a window. A ship with no
        // energy stays silent on its way out.
        if (arma && !arma->disparandoLaser && AllyHealth > 0 && !paraDeDisparar) arma->StartFire();
        invencible = false;
        tempInvencible = 0;
    }
    // In world angles: RIZO's ship is a child of its event, whose root carries the facing.
    if (gira) {
        Vector3 e = transform().eulerAngles();
        // Closes a share of the gap each frame: at dt 0.02 the share is 0.16, so 180 toward 210
        // moves 4.8 degrees. Roll is kept and pitch is forced to 0.
        transform().setEulerAngles({0, Mathf::lerpAngle(e.y, objetivo, dt * 8.0f), e.z});
    }

    // Once the player is dead the shared values stay as last written.
    if (!GameController::muerteJugador) reflejaEnergia();
}

void AllyLifeController::reflejaEnergia() const {
    const GameObject& g = gameObject();
    const float energia = AllyHealth <= 0 ? kEnergiaRetirado : AllyHealth;
    if (g.nameContains("CAT") || g.nameContains("Cat")) {
        GameController::MAXenergiaActualCAT = MAXAllyHealth;
        GameController::energiaActualCAT = energia;
    }
    if (g.nameContains("HAWK") || g.nameContains("Hawk")) {
        GameController::MAXenergiaActualHAWK = MAXAllyHealth;
        GameController::energiaActualHAWK = energia;
    }
    if (g.nameContains("RIZO") || g.nameContains("Rizo")) {
        GameController::MAXenergiaActualRIZO = MAXAllyHealth;
        GameController::energiaActualRIZO = energia;
    }
}

void AllyLifeController::muestraGolpe() {
    if (hitEffectVFX) spawnFromPool(*hitEffectVFX, transform().position(), Quaternion::identity(), &transform());
    hitTint.hit(Color::red());
}

void AllyLifeController::GetDamage(float damage) {
    if (invencible || !alive() || !gameObject().activeInHierarchy()) return;
    AllyHealth -= damage;
    if (AllyHealth <= 0) {
        // AllyRetires shows the hit and opens the window itself, so the steps below must not run
        // as well.
        AllyRetires();
        return;
    }
    // A hit of 0 shows no flash but still opens the window.
    if (damage > 0) muestraGolpe();
    invencible = true;
    tempInvencible = originalTempInvencible;
}

void AllyLifeController::AllyRetires() {
    muestraGolpe();
    invencible = true;
    tempInvencible = originalTempInvencible;
    if (AllyMovementController* mov = scriptMovimientoaliado.get()) mov->retiradaNave = true;
}

void AllyLifeController::HealthShip(float health) {
    if (AllyHealth < MAXAllyHealth) AllyHealth += health;
    else AllyHealth = MAXAllyHealth;
    if (powerUpEffectVFX)
        spawnFromPool(*powerUpEffectVFX, transform().position(), Quaternion::identity(), &transform());
}

// Only computes the cost; the energy is not changed here. The full maximum is enough to empty the
// ship in one hit, whatever it has left. The movement is looked up on this object alone, so
// without one here the plain damage comes back.
float AllyLifeController::danyoSegunDificultad(float danyo) const {
    const auto* mov = getComponent<AllyMovementController>();
    if (QelNewGameMenuController::dificultadActual == "Original" && mov && mov->finIntroEscena) return MAXAllyHealth;
    return danyo;
}
