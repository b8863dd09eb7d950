// Box, sphere and capsule colliders in the x-z play plane (with a height range in y), trigger or solid.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

struct Bounds {
    Vector3 center;
    Vector3 extents; // half sizes
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
};

class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };
    ~Collider() override;

    bool isTrigger = false;
    Vector3 center; // local offset

    Shape shape() const { return shape_; }
    // World-space axis-aligned bounds, valid right after placement.
    virtual Bounds bounds() const = 0;

    void onEnable() override;
    void onDisable() override;

    // Physics-world bookkeeping: the collider's slot in the world, -1 while not registered,
    // and the slot it gave up, which it takes back when re-enabled before the next step.
    int32_t proxyId = -1;
    int32_t releasedSlot = -1;

protected:
    explicit Collider(Shape s) : shape_(s) {}

private:
    Shape shape_;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Shape::Box) {}
    Vector3 size{1, 1, 1};
    Bounds bounds() const override;
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Shape::Sphere) {}
    float radius = 0.5f;
    Bounds bounds() const override;
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Shape::Capsule) {}
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1; // 0 = x, 1 = y, 2 = z (local axis of the capsule)
    Bounds bounds() const override;
};
