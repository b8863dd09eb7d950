/*
 * Moves a wingman through its visit as a small state machine driven by the physics step. Three
 * flags choose the stage: entry until the post is reached, then a sideways swing in formation, a
 * rest that ends in a gift, and the retreat. The retreat flag is raised here when time runs out or
 * the gift is given, and by the life controller when energy is gone. Stages share the flame level,
 * the roll and the swing's centre, and the retreat ends by returning the object to the pool.
 */
#include "game/allies/AllyMovementController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyWeaponController.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerShooting.h"
#include "game/story/DialogController.h"

#include <cmath>

namespace {
constexpr float kBanco = 25; // degrees of roll while turning
constexpr float kMargenPuesto = 1.5f;

DialogController* dialogoDeEscena(const char* nombre) {
    GameObject* g = Runtime::get().find(nombre);
    return g ? g->getComponent<DialogController>() : nullptr;
}
} // namespace

void AllyMovementController::onStart() { preparaAliado(); }
void AllyMovementController::onHandOut() { preparaAliado(); }

void AllyMovementController::preparaAliado() {
    transform().setEulerAngles({0, 180, 0});
    originalPosition = transform().position();
    currenttime = 0;
    ultimaposicionx = originalPosition.x;

    emisionPropulsor = propulsorNave;
    emisionPropulsor2 = propulsorNave2;
    tamanyoInicialParticulas = 5;

    // CAT and HAWK take their posts in the bottom corners; a RIZO keeps what its template sets.
    const GameObject& g = gameObject();
    const ControlaLimiteJuego* limites = ControlaLimiteJuego::ofMainCamera();
    const bool cat = g.nameContains("CAT");
    const bool hawk = !cat && g.nameContains("HAWK");
    if (cat || hawk) {
        // Without limits from the main camera the post stays as set. With limits of 6 on the right
        // and -3 at the bottom, CAT's post is x 4.5, z -1.5.
        if (limites) {
            posicionFinalX = cat ? limites->limiteDer - kMargenPuesto : limites->limiteIzq + kMargenPuesto;
            posicionFinalZ = limites->limiteInf + kMargenPuesto;
        }
        // An absent dialog leaves any reference already set in place.
        if (DialogController* d = dialogoDeEscena(cat ? "DialogoEspecialRetiradaCAT" : "DialogoEspecialRetiradaHAWK"))
            dialogoDeRetirada = d;
        scriptVidaAliado = getComponent<AllyLifeController>();
        scriptDisparoAliado = getComponent<AllyWeaponController>();
    }
    retiradaNave = false;
    reposoNave = false;
}

void AllyMovementController::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    const float dt = Time::deltaTime();
    const GameObject& g = gameObject();

    // Only CAT and HAWK leave on a timer, and it stands still while the player is dead.
    if ((g.nameContains("CAT") || g.nameContains("HAWK")) && !GameController::muerteJugador) {
        DuracionAliadoAyudando -= dt;
        if (DuracionAliadoAyudando <= 0) retiradaNave = true;
    }

    if (propulsorNave) {
        if (ParticleSystem* a = emisionPropulsor.get()) a->emission.rateOverTime = tamanyoActualParticulas;
        if (ParticleSystem* b = emisionPropulsor2.get()) b->emission.rateOverTime = tamanyoActualParticulas;
    }

    // The order is the priority: a retreat overrides rest, and rest overrides formation, so
    // raising a flag is enough to leave an earlier stage.
    if (retiradaNave) retirada(dt);
    else if (reposoNave) reposo(dt);
    else if (finIntroEscena) formacion(dt);
    else entrada(dt);
}

void AllyMovementController::retirada(float dt) {
    // Repeated on every step, because the life controller may start the gun again while the ship
    // still has energy.
    if (AllyWeaponController* arma = scriptDisparoAliado.get()) arma->CancelFire();
    llamas(tamanyoInicialParticulas + 5, dt * 20);
    const float x = transform().position().x;
    inclinaHacia(x > 0 ? -kBanco : (x < 0 ? kBanco : 0), dt);
    // With the default speed of 0.015 this is 12 units per second; the entry makes 9.75 and the
    // approach to the rest 4.5.
    mueveHacia(posicionRetiradaX, posicionRetiradaZ, speed * 800 * dt);

    if (DialogController* d = dialogoDeRetirada.get()) {
        // Leaving with energy to spare ("time's up") speaks the alternative line.
        const AllyLifeController* vida = scriptVidaAliado.get();
        if (vida && vida->AllyHealth > 0 && !d->dialogoDelPersonajeAUX.empty())
            d->dialogoDelPersonaje = d->dialogoDelPersonajeAUX;
        if (d->isActiveAndEnabled()) d->muestraDialogo();
    }

    contadorBorrarRastro -= dt;
    // Time alone ends the retreat, whether or not the exit point was reached.
    if (contadorBorrarRastro <= 0) returnToPool(gameObject());
}

void AllyMovementController::reposo(float dt) {
    const Vector3 p = transform().position();
    // The exact comparison depends on `moveTowards` ending on the target itself. A step that
    // stopped merely near it would never start the rest timer.
    if (p.x == posicionFinalX && p.z == posicionZReposo) {
        timerReposoNave += dt;
        llamas(tamanyoInicialParticulas, dt * 4);
        inclinaHacia(0, dt);
        if (timerReposoNave > 2) {
            // Given once: the flag on the next line sends the following step to `retirada` instead
            // of back here.
            entregaRegalo();
            retiradaNave = true;
        }
        return;
    }
    llamas(tamanyoInicialParticulas - 10, dt * 10);
    inclinaSegunLado(dt);
    currenttime = 0;
    originalPosition = p;
    mueveHacia(posicionFinalX, posicionZReposo, speed * 300 * dt);
}

void AllyMovementController::formacion(float dt) {
    llamas(tamanyoInicialParticulas, dt * 4);
    currenttime += dt;
    const Vector3 p = transform().position();
    ultimaposicionx = p.x;
    // The position comes from the sine directly, not from added steps, so x does not drift. With
    // `amplitude` 5 and `timeMove` 1.5 the ship is 5 units from the centre after about 1.05 s.
    const float x = originalPosition.x + amplitude * std::sin(currenttime * timeMove);
    calculaMovimiento = x;
    inclinaHacia(ultimaposicionx > x ? -kBanco : (ultimaposicionx < x ? kBanco : 0), dt);
    // `speedZ` is a distance per physics step, with no `dt`, so the forward drift depends on the
    // step rate.
    transform().setPosition({x, spawnValuesY, p.z + speedZ});
}

void AllyMovementController::entrada(float dt) {
    const Vector3 p = transform().position();
    if (p.x == posicionFinalX && p.z == posicionFinalZ) {
        finIntroEscena = true;
        // Mirrors the swing: an amplitude of 5 becomes -5, and the first swing goes toward
        // negative x.
        amplitude = -amplitude;
        return;
    }
    inclinaSegunLado(dt);
    llamas(tamanyoInicialParticulas + 5, dt * 20);
    currenttime = 0;
    // Recorded before each move, along with the zeroed clock, so the formation starts its sine at
    // zero around the last position noted on the way in.
    originalPosition = p;
    mueveHacia(posicionFinalX, posicionFinalZ, speed * 650 * dt);
}

void AllyMovementController::inclinaHacia(float objetivo, float dt) {
    const float roll = transform().eulerAngles().z;
    // Angles wrap, so the blend must take the short way: a roll read as 335 reaches 25 through 0,
    // not back through 180.
    transform().setEulerAngles({0, 180, Mathf::lerpAngle(roll, objetivo, dt * 4)});
}

// Banks toward the middle of the field; dead centre leaves the roll alone.
void AllyMovementController::inclinaSegunLado(float dt) {
    const float x = transform().position().x;
    if (x > 0) inclinaHacia(-kBanco, dt);
    else if (x < 0) inclinaHacia(kBanco, dt);
}

void AllyMovementController::llamas(float objetivo, float factor) {
    tamanyoActualParticulas = Mathf::lerp(tamanyoActualParticulas, objetivo, factor);
}

void AllyMovementController::mueveHacia(float x, float z, float maxPaso) {
    // Height is part of the target, so a ship off the `spawnValuesY` plane spends some of its step
    // getting there.
    transform().setPosition(Vector3::moveTowards(transform().position(), {x, spawnValuesY, z}, maxPaso));
}

const Template* AllyMovementController::eligeRegalo() const {
    const GameObject* jugador = GameController::InstanciaMainPlayer.get();
    const PlayerLifeController* vida = jugador ? jugador->getComponent<PlayerLifeController>() : nullptr;
    if (!vida) return nullptr;
    const PlayerShooting* arma = PlayerShooting::instance.get();
    const bool original = QelNewGameMenuController::dificultadActual == "Original";
    // On "Original", a weapon power of 2 or more earns the special gift. On other difficulties,
    // energy below half or a weapon at its maximum picks `regaloAlJugadorMUYTOCADO`; exactly half,
    // such as 2 of 4, does not count as below.
    if (original && arma && arma->weaponPower > 1) return regaloEspecial;
    const bool muyTocado = vida->PlayerHealth < vida->MAXPlayerHealth * 0.5f ||
                           (arma && arma->weaponPower == arma->maxweaponPower);
    if (!original && muyTocado) return regaloAlJugadorMUYTOCADO;
    return regaloAlJugador;
}

void AllyMovementController::entregaRegalo() {
    const Template* regalo = eligeRegalo();
    // No gift also covers a missing player; the ship still retreats afterwards.
    if (!regalo) return;
    const Vector3 p = transform().position();
    spawnFromPool(*regalo, {p.x, spawnValuesY, p.z - 1.5f}, Quaternion::identity());
}
