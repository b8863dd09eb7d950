#include "game/player/PlayerLaserShootMovLandscape.h"

#include "engine/core/GameObject.h"
#include "game/core/PauseMenuController.h"

void PlayerLaserShootMovLandscape::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    // Per frame on purpose: the shot's range is tuned to 60 frames per second.
    Vector3 p = transform().position();
    float x = cohetehacialaizquierda ? p.x - speed : p.x + speed;
    transform().setPosition({x, spawnValuesY, p.z});
}
