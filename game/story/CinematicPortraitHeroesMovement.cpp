/*
 * Moves a cutscene ship to its rest spot, lets it hover, then flies it out once retiradaNave is
 * set. Each setup, from a hand-out or from a start without one, resets the heading, hides the
 * warning and picks the exit point from the scene flags and the ship's name. Unpaused frames send
 * the last flame size to the emitters and then run either the rest or the exit branch. The exit
 * branch counts down and finally returns the ship to the pool.
 */
#include "game/story/CinematicPortraitHeroesMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"

namespace {
constexpr float kBanco = 25; // degrees of roll while the ship travels
} // namespace

void CinematicPortraitHeroesMovement::onCreate() { contadorBorrarRastroInicial_ = contadorBorrarRastro; }

// A ship's first hand-out also brings its first activation: it is set up once for that appearance.
void CinematicPortraitHeroesMovement::onStart() {
    // A second setup would shift a DOG ship by another 3, so a start that follows a hand-out skips
    // it.
    if (!preparadaAlEntregar_) preparaNave();
}

void CinematicPortraitHeroesMovement::onHandOut() {
    // A ship back from the pool flies its whole path again.
    retiradaNave = false;
    timerReposoNave = 0;
    contadorBorrarRastro = contadorBorrarRastroInicial_;
    preparaNave();
    preparadaAlEntregar_ = true;
}

void CinematicPortraitHeroesMovement::preparaNave() {
    transform().setEulerAngles({0, 180, 0});
    ocultaWarning();
    emisionPropulsor = propulsorNave;
    emisionPropulsor2 = propulsorNave2;
    tamanyoInicialParticulas = 5;
    calculaSalida();
}

void CinematicPortraitHeroesMovement::calculaSalida() {
    const ControlaLimiteJuego* limites = ControlaLimiteJuego::ofMainCamera();
    // Without limits every edge counts as 0, so the exit lands near the origin, such as x 2 for a
    // CAT ship.
    const float der = limites ? limites->limiteDer : 0;
    const float izq = limites ? limites->limiteIzq : 0;
    const float sup = limites ? limites->limiteSup : 0;
    const float inf = limites ? limites->limiteInf : 0;
    const float centro = limites ? limites->CentroPantalla : 0;
    // Ships that stay skip the name tests below, so a DOG ship is not shifted in this case.
    if (quedateEnlaEscena) {
        posicionRetiradaX = centro;
        posicionRetiradaZ = inf + 1.5f;
        return;
    }
    posicionRetiradaZ = salidaLateral ? centro - 3 : sup + 2;
    const GameObject& g = gameObject();
    if (g.nameContains("DOG")) {
        // The hero is placed 3 to the left of where it should enter, every time it is set up.
        Vector3 p = transform().position();
        p.x += 3;
        transform().setPosition(p);
        posicionRetiradaX = centro;
    } else if (g.nameContains("CAT")) {
        posicionRetiradaX = der + 2;
    } else if (g.nameContains("HAWK") || g.nameContains("RIZO")) {
        posicionRetiradaX = izq - 2;
    }
}

void CinematicPortraitHeroesMovement::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    const float dt = Time::deltaTime();
    if (ParticleSystem* a = emisionPropulsor.get()) a->emission.rateOverTime = tamanyoActualParticulas;
    if (ParticleSystem* b = emisionPropulsor2.get()) b->emission.rateOverTime = tamanyoActualParticulas;
    if (retiradaNave) retirada(dt);
    else reposo(dt);
}

void CinematicPortraitHeroesMovement::reposo(float dt) {
    const Vector3 p = transform().position();
    // The exact test depends on the last moveTowards step landing on the target; y is not part of
    // it.
    if (p.x == posicionXReposo && p.z == posicionZReposo) {
        timerReposoNave += dt;
        llamas(tamanyoInicialParticulas, dt * 4);
        inclinaHacia(0, dt);
        return;
    }
    // With the base size of 5 the target is -5, so the size falls through 0 instead of only
    // nearing it.
    llamas(tamanyoInicialParticulas - 10, dt * 10);
    // Banks toward the middle; dead centre leaves the roll as it is.
    if (p.x > 0) inclinaHacia(-kBanco, dt);
    else if (p.x < 0) inclinaHacia(kBanco, dt);
    mueveHacia(posicionXReposo, posicionZReposo, speed * 300 * dt);
}

void CinematicPortraitHeroesMovement::retirada(float dt) {
    llamas(tamanyoInicialParticulas + 5, dt * 20);
    const float x = transform().position().x;
    // The bank follows the side of x 0 the ship is on, not its direction of travel; unlike on the
    // way in, dead centre levels the roll.
    inclinaHacia(x > 0 ? -kBanco : (x < 0 ? kBanco : 0), dt);
    mueveHacia(posicionRetiradaX, posicionRetiradaZ, speed * 800 * dt);
    contadorBorrarRastro -= dt;
    // Removal depends on time alone: by default the ship goes back after 3 s, whether or not it
    // has reached the exit point.
    if (contadorBorrarRastro <= 0) returnToPool(gameObject());
}

void CinematicPortraitHeroesMovement::inclinaHacia(float objetivo, float dt) {
    const float roll = transform().eulerAngles().z;
    // lerpAngle takes the shorter way round, so a roll read back as 335 counts as -25 and does not
    // cause a full turn.
    transform().setEulerAngles({0, 180, Mathf::lerpAngle(roll, objetivo, dt * 4)});
}

void CinematicPortraitHeroesMovement::llamas(float objetivo, float factor) {
    tamanyoActualParticulas = Mathf::lerp(tamanyoActualParticulas, objetivo, factor);
}

void CinematicPortraitHeroesMovement::mueveHacia(float x, float z, float maxPaso) {
    transform().setPosition(Vector3::moveTowards(transform().position(), {x, spawnValuesY, z}, maxPaso));
}

void CinematicPortraitHeroesMovement::muestraWarning() {
    if (GameObject* w = canvasWarning.get()) w->setActive(true);
}

void CinematicPortraitHeroesMovement::ocultaWarning() {
    if (GameObject* w = canvasWarning.get()) w->setActive(false);
}
