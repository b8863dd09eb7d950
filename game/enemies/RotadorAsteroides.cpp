/*
 * Gives an asteroid a new random roll at start and at each hand-out, then tumbles it on physics
 * steps while the pause menu is closed.
 */
#include "game/enemies/RotadorAsteroides.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

void RotadorAsteroides::giroInicial() {
    rotacionAsteroide = static_cast<float>(Random::range(0, 360));
    Vector3 e = transform().eulerAngles();
    transform().setEulerAngles({e.x, e.y, rotacionAsteroide});
}

void RotadorAsteroides::onStart() { giroInicial(); }
void RotadorAsteroides::onHandOut() { giroInicial(); }

void RotadorAsteroides::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    // At 40 degrees per second, a step of 0.02 s turns it 0.8 degrees about each axis.
    const float grados = velocidadRotAsteroide * Time::deltaTime();
    transform().rotate(Vector3::right(), grados, Space::World);
    transform().rotate(Vector3::up(), grados, Space::World);
}
