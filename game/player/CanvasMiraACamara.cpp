/*
 * On each frame outside the pause menu, takes the direction from the camera to the panel and
 * applies its look rotation with the yaw left at 0; a panel practically at the camera's position
 * keeps its rotation, since there is no direction to look along.
 */
#include "game/player/CanvasMiraACamara.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/PauseMenuController.h"

void CanvasMiraACamara::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    miraAlacamara();
}

void CanvasMiraACamara::miraAlacamara() {
    Camera* cam = Camera::main();
    if (!cam) return;
    Vector3 dir = transform().position() - cam->transform().position();
    if (dir.sqrMagnitude() < 1e-10f) return;
    Vector3 e = Quaternion::lookRotation(dir).eulerAngles();
    transform().setEulerAngles({e.x, 0, e.z});
}
