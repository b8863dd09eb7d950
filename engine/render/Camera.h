// Orthographic or perspective camera with the standard screen, viewport and world conversions.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 10.0f; // half the visible height in world units
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.01f, 0.01f, 0.04f, 1.0f};
    // Everything it sees is scenery (a menu room, no play): a screen wider or taller than the picture may show more
    // of all of it, not only of the tiled backdrop.
    bool sceneryOnly = false;

    // The active camera on an object tagged "MainCamera".
    static Camera* main();

    float aspect() const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Ray screenPointToRay(Vector3 screen) const;
    // True when the camera's screen-up points along world x (landscape scenes on a portrait device).
    bool rolledToLandscape() const;
};
