/*
 * Registers colliders with the physics world while they are enabled, and computes world-space
 * bounds afresh from the transform on each call. The physics world builds its own prisms without
 * calling bounds(), so a change to a shape's geometry has to be made in both places.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

void Collider::onEnable() { PhysicsWorld::get().add(*this); }
void Collider::onDisable() { PhysicsWorld::get().remove(*this); }
// Normally removed by onDisable already; this also covers deletion without one.
Collider::~Collider() { PhysicsWorld::get().forget(*this); }

namespace {
// Axis-aligned extents of a rotated box of half sizes h.
Vector3 rotatedExtents(Quaternion q, Vector3 h) {
    // Sums the absolute components of the three rotated half axes: h = (1, 1, 1) turned 45 degrees
    // about y gives about (1.41, 1, 1.41).
    Vector3 ax = q * Vector3{h.x, 0, 0}, ay = q * Vector3{0, h.y, 0}, az = q * Vector3{0, 0, h.z};
    return {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
            std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
}
Vector3 absv(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
} // namespace

Bounds BoxCollider::bounds() const {
    const Transform& t = gameObject().transform();
    Vector3 s = absv(t.lossyScale());
    Vector3 h = Vector3::scale(size, s) * 0.5f;
    return {t.transformPoint(center), rotatedExtents(t.rotation(), h)};
}

Bounds SphereCollider::bounds() const {
    const Transform& t = gameObject().transform();
    Vector3 s = absv(t.lossyScale());
    // The largest scale wins, so uneven scaling still gives a sphere.
    float r = radius * std::max({s.x, s.y, s.z});
    return {t.transformPoint(center), {r, r, r}};
}

Bounds CapsuleCollider::bounds() const {
    const Transform& t = gameObject().transform();
    Vector3 s = absv(t.lossyScale());
    float r = radius * std::max({s.x, s.y, s.z});
    float axisScale = direction == 0 ? s.x : direction == 1 ? s.y : s.z;
    // Height includes both caps: height 2 and radius 0.5 at unit scale leave half = 0.5, and a
    // capsule shorter than its caps becomes a sphere.
    float half = std::max(0.0f, height * axisScale * 0.5f - r);
    Vector3 axis = direction == 0 ? Vector3{1, 0, 0} : direction == 1 ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
    Vector3 a = absv(t.rotation() * axis) * half;
    return {t.transformPoint(center), {a.x + r, a.y + r, a.z + r}};
}
