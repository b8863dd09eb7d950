/*
 * Projects the screen's pixel size through the camera, so the result holds only for the current
 * resolution and camera placement.
 */
#include "game/core/ScreenCorner.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

Vector2 esquinaPantalla(const Camera& cam) {
    float depth = cam.transform().position().z;
    Vector3 c = cam.screenToWorldPoint(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), depth});
    return {c.x, c.y};
}
