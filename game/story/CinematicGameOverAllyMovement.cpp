/*
 * Each physics step eases a ship's flames, roll and position toward one of two goals: its rest
 * spot, or its exit point once retiradaNave is set from outside. The exit point is worked out
 * beforehand from the camera's limits and the ship's name, when the ship starts and again when the
 * pool hands it out. The retreat counts down contadorBorrarRastro and then gives the ship back to
 * the pool.
 */
#include "game/story/CinematicGameOverAllyMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"

namespace {
constexpr float kBanco = 65;       // degrees of roll while climbing or diving
constexpr float kMargenSalida = 1.5f;
} // namespace

// Keeps the configured countdown, because the retreat uses up contadorBorrarRastro itself and a
// reused ship needs the full time again.
void CinematicGameOverAllyMovement::onCreate() { contadorBorrarRastroInicial_ = contadorBorrarRastro; }

void CinematicGameOverAllyMovement::onStart() { preparaNave(); }

// A ship comes back from the pool with retiradaNave still set and its countdown spent; without
// this reset its first step would return it to the pool at once.
void CinematicGameOverAllyMovement::onHandOut() {
    retiradaNave = false;
    contadorBorrarRastro = contadorBorrarRastroInicial_;
    preparaNave();
}

void CinematicGameOverAllyMovement::preparaNave() {
    transform().setEulerAngles(miraAderecha ? Vector3{180, 90, 90} : Vector3{0, 90, 90});
    emisionPropulsor = propulsorNave;
    emisionPropulsor2 = propulsorNave2;
    tamanyoInicialParticulas = 5;
    calculaSalida();
}

// A ship facing right gets only a new x and keeps its configured exit height. One facing left also
// gets a height by name: CAT above the top, HAWK and DOG at the centre, RIZO below the bottom.
// With a right limit of 20 the exit x is 21.5. Other names, or a camera without limits, leave the
// exit point as it was.
void CinematicGameOverAllyMovement::calculaSalida() {
    const ControlaLimiteJuego* limites = ControlaLimiteJuego::ofMainCamera();
    if (!limites) return;
    const GameObject& g = gameObject();
    const bool cat = g.nameContains("CAT");
    const bool hawk = g.nameContains("HAWK");
    const bool rizo = g.nameContains("RIZO");
    // The hero leaves the way it faces, as its wingmen do, rather than heading for the middle of the screen.
    const bool dog = g.nameContains("DOG");
    if (miraAderecha) {
        if (cat || hawk || rizo || dog) posicionRetiradaX = limites->limiteDer + kMargenSalida;
        return;
    }
    const float x = limites->limiteIzq - kMargenSalida;
    if (cat) {
        posicionRetiradaX = x;
        posicionRetiradaZ = limites->limiteSup + kMargenSalida;
    } else if (hawk || dog) {
        posicionRetiradaX = x;
        posicionRetiradaZ = limites->CentroPantalla;
    } else if (rizo) {
        posicionRetiradaX = x;
        posicionRetiradaZ = limites->limiteInf - kMargenSalida;
    }
}

void CinematicGameOverAllyMovement::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    const float dt = Time::deltaTime();
    if (ParticleSystem* a = emisionPropulsor.get()) a->emission.rateOverTime = tamanyoActualParticulas;
    if (ParticleSystem* b = emisionPropulsor2.get()) b->emission.rateOverTime = tamanyoActualParticulas;

    // Tested before the rest spot, so a retreat can begin while the ship is still flying in. At
    // the default speed it covers 0.015 * 800 = 12 units per second, against 7.5 on the way in.
    if (retiradaNave) {
        llamas(tamanyoInicialParticulas + 5, dt * 20);
        inclina(posicionRetiradaZ, dt);
        mueveHacia(posicionRetiradaX, posicionRetiradaZ, speed * 800 * dt);
        contadorBorrarRastro -= dt;
        if (contadorBorrarRastro <= 0) returnToPool(gameObject());
        return;
    }
    const Vector3 p = transform().position();
    // The exact comparison relies on moveTowards ending on the target itself rather than near it.
    if (p.x == posicionXReposo && p.z == posicionZReposo) {
        llamas(tamanyoInicialParticulas, dt * 4);
        const float roll = transform().eulerAngles().z;
        transform().setEulerAngles({0, transform().eulerAngles().y, Mathf::lerpAngle(roll, rotacionZ, dt * 2)});
        return;
    }
    llamas(tamanyoInicialParticulas - 10, dt * 10);
    inclina(posicionZReposo, dt);
    mueveHacia(posicionXReposo, posicionZReposo, speed * 500 * dt);
}

// For a ship facing left with rotacionZ 270, a higher target gives 270 + 65 = 335 and a lower one
// 205; facing right swaps the two. At equal height the roll levels out at half the rate.
void CinematicGameOverAllyMovement::rollObjetivo(float objetivoZ, float& roll, float& factor) const {
    const float z = transform().position().z;
    factor = 4;
    if (objetivoZ > z) roll = miraAderecha ? rotacionZ - kBanco : rotacionZ + kBanco;
    else if (objetivoZ < z) roll = miraAderecha ? rotacionZ + kBanco : rotacionZ - kBanco;
    else {
        roll = rotacionZ;
        factor = 2;
    }
}

void CinematicGameOverAllyMovement::inclina(float objetivoZ, float dt) {
    float objetivo = 0, factor = 0;
    rollObjetivo(objetivoZ, objetivo, factor);
    const Vector3 e = transform().eulerAngles();
    transform().setEulerAngles({0, e.y, Mathf::lerpAngle(e.z, objetivo, factor * dt)});
}

void CinematicGameOverAllyMovement::llamas(float objetivo, float factor) {
    tamanyoActualParticulas = Mathf::lerp(tamanyoActualParticulas, objetivo, factor);
}

// The height is part of the target, so a ship that starts off spawnValuesY spends some of its step
// on reaching it.
void CinematicGameOverAllyMovement::mueveHacia(float x, float z, float maxPaso) {
    transform().setPosition(Vector3::moveTowards(transform().position(), {x, spawnValuesY, z}, maxPaso));
}
