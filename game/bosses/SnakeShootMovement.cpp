/*
 * Aims once per activation at the player's position at that moment, then flies straight along its
 * own forward axis in each physics step, without homing.
 */
#include "game/bosses/SnakeShootMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

void SnakeShootMovement::onStart() { apunta(); }
void SnakeShootMovement::onHandOut() { apunta(); }

void SnakeShootMovement::apunta() {
    shootCurrentTime = 0;
    // With no player found, the previously stored position remains the target.
    if (GameObject* jugador = Runtime::get().findWithTag("Player"))
        UltimaPosicionEnemigo = jugador->transform().position();
    // A ship right at the mouth gives no direction; the shot then keeps its own.
    if ((UltimaPosicionEnemigo - transform().position()).sqrMagnitude() > 1e-8f) transform().lookAt(UltimaPosicionEnemigo);
}

void SnakeShootMovement::onPhysicsStep() {
    // The shot hangs still while the pause menu is open.
    if (PauseMenuController::pauseMenuEnabled) return;
    MoverTemplate2();
}

void SnakeShootMovement::MoverTemplate2() {
    transform().translate(Vector3::forward() * (Time::deltaTime() * shootSpeed * 100.0f), Space::Self);
}
