/*
 * Carries an enemy shot along z on each physics step unless the pause menu is open, and restores
 * its orientation and empties its trail at hand-out.
 */
#include "game/enemies/MoverDisparoEnemigo.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/core/PauseMenuController.h"

void MoverDisparoEnemigo::onStart() { transform().setEulerAngles({270, 0, 0}); }

void MoverDisparoEnemigo::onHandOut() {
    transform().setEulerAngles({270, 0, 0});
    // No streak from where the shot was last seen.
    if (auto* trail = gameObject().getComponentInChildren<TrailRenderer>()) trail->clear();
}

void MoverDisparoEnemigo::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    Vector3 p = transform().position();
    // No time factor: speed -0.5 moves the shot 5 units back in ten steps.
    p.z += speed;
    transform().setPosition(p);
}
