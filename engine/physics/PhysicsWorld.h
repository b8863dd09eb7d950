// Contact detection over all enabled colliders, with the engine's own pair set so that
// enter and exit mean what the game needs; ray casts.
#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2; // colliders on this layer are invisible to rays
inline constexpr int All = -1;
inline constexpr int Count = 32;
} // namespace Layers

class PhysicsWorld {
public:
    static PhysicsWorld& get();

    void add(Collider& c);
    void remove(Collider& c); // drops its pairs silently: no exit is reported
    // A collider going out of memory: removes it and keeps an event being delivered from reaching it.
    void forget(Collider& c);
    // Detects contacts from the current transforms and delivers enter/exit events.
    void step();
    // Forgets every collider and pair (the layer matrix stays: it is project-wide).
    void clear();

    // First hit along the ray; passes through ignore-ray colliders and colliders containing the origin.
    // A straight up or down ray (a top-down camera ray) is a point query in x-z: the first top it meets.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f, int layerMask = Layers::All);
    // Which layers may touch; all pairs are on by default.
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    void resetLayerCollisions();

    size_t colliderCount() const;
    size_t pairCount() const;
    // Slots of the collider table; stays flat while colliders come and go.
    size_t slotCount() const;

private:
    PhysicsWorld();
    struct Impl;
    Impl* impl_;
};

namespace Physics {
inline bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f, int layerMask = Layers::All) {
    return PhysicsWorld::get().raycast(ray, hit, maxDistance, layerMask);
}
inline bool raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e30f,
                    int layerMask = Layers::All) {
    return PhysicsWorld::get().raycast(Ray{origin, direction}, hit, maxDistance, layerMask);
}
inline void ignoreLayerCollision(int a, int b, bool ignore = true) {
    PhysicsWorld::get().setLayerCollision(a, b, !ignore);
}
} // namespace Physics
