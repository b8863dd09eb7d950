/*
 * Halts an asteroid by disabling its Mover and RotadorAsteroides, and uses contadorParado as the
 * stopwatch that ends the halt. The Mover's enabled state is what tells onFrame that a halt is on.
 * Preparation runs on start and at each hand-out, so a reused asteroid begins in motion.
 */
#include "game/enemies/AsteroidCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/RotadorAsteroides.h"
#include "game/player/Mover.h"

void AsteroidCollisionController::prepara() {
    scriptMover = getComponent<Mover>();
    scriptRotadorAsteroides = getComponent<RotadorAsteroides>();
    // An asteroid hits as hard as its own starting health; without a life component the earlier
    // value stays.
    if (auto* vida = getComponent<EnemyLifeController>()) danyoColision = vida->originalEnemyHealth;
    activaMovimiento(true);
    tiempoParado = 0.1f;
    contadorParado = 0.1f;
}

void AsteroidCollisionController::onStart() { prepara(); }
void AsteroidCollisionController::onHandOut() { prepara(); }

void AsteroidCollisionController::activaMovimiento(bool on) {
    if (Mover* m = scriptMover.get()) m->setEnabled(on);
    if (RotadorAsteroides* r = scriptRotadorAsteroides.get()) r->setEnabled(on);
}

void AsteroidCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    if (otro.compareTag("limiteEscenario")) return;
    if (otro.compareTag("DisparoJugador")) {
        // Shots cannot break an asteroid, but each one stops it dead for a moment.
        activaMovimiento(false);
        // A further shot during a halt starts the wait over from zero.
        contadorParado = 0;
    } else if (otro.compareTag("EnemyAsteroid")) {
        auto* suyo = otro.getComponent<AsteroidCollisionController>();
        auto* vida = getComponent<EnemyLifeController>();
        // Each asteroid applies only its own loss: one with 3 that meets one with 5 takes 5 here,
        // and the other's component deals with the 3.
        if (suyo && vida) vida->GetDamage(suyo->danyoColision, true);
    }
}

void AsteroidCollisionController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    Mover* m = scriptMover.get();
    if (!m || m->enabled()) return;
    contadorParado += Time::deltaTime();
    if (contadorParado > tiempoParado) activaMovimiento(true);
}
