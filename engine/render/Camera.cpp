/*
 * Converts points between world, viewport and screen space for orthographic and perspective
 * cameras. The screen conversions scale by the screen size and pass through the viewport ones,
 * which hold the projection itself. In each of them z carries the depth along the camera's forward
 * axis in world units.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"

#include <cmath>

Camera* Camera::main() {
    GameObject* g = Runtime::get().findWithTag("MainCamera");
    if (!g) return nullptr;
    Camera* c = g->getComponent<Camera>();
    // Only the one object the tag lookup returns is considered; if its camera is disabled, the
    // result is null.
    return (c && c->isActiveAndEnabled()) ? c : nullptr;
}

float Camera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Transform& t = gameObject().transform();
    Vector3 v = t.rotation().inverse() * (world - t.position());
    float halfH = orthographic ? orthographicSize
                               : std::max(1e-5f, v.z) * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    // Maps -half..half to 0..1: with an orthographic size of 10, v.y = 5 gives 5 / 10 * 0.5 + 0.5
    // = 0.75.
    return {v.x / halfW * 0.5f + 0.5f, v.y / halfH * 0.5f + 0.5f, v.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 vp) const {
    const Transform& t = gameObject().transform();
    float halfH = orthographic ? orthographicSize : vp.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    Vector3 local{(vp.x - 0.5f) * 2.0f * halfW, (vp.y - 0.5f) * 2.0f * halfH, vp.z};
    return t.position() + t.rotation() * local;
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    Vector3 vp = worldToViewportPoint(world);
    return {vp.x * static_cast<float>(Screen::width()), vp.y * static_cast<float>(Screen::height()), vp.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 s) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return viewportToWorldPoint({w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, s.z});
}

Ray Camera::screenPointToRay(Vector3 s) const {
    const Transform& t = gameObject().transform();
    if (orthographic) return {screenToWorldPoint({s.x, s.y, nearClipPlane}), t.forward()};
    // With perspective, a depth of 0 would give the camera position and no direction; the exact
    // depth does not matter, as the direction is normalized.
    Vector3 p = screenToWorldPoint({s.x, s.y, 1.0f});
    return {t.position(), (p - t.position()).normalized()};
}

bool Camera::rolledToLandscape() const {
    Vector3 up = gameObject().transform().up();
    return std::fabs(up.x) > std::fabs(up.z);
}
