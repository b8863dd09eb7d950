/*
 * Scales three per-axis speeds by frame time, so the spin doesn't depend on frame rate; pausing
 * stops it.
 */
#include "game/enemies/RotacionDisparo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

void RotacionDisparo::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    transform().rotate(Vector3{rotationSpeedX, rotationSpeedY, rotationSpeedZ} * Time::deltaTime(), Space::Self);
}
