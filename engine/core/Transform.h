// Position, rotation and scale of an object relative to its parent, with world-space views.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/MotionBlend.h"

#include <vector>

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    // Room for several children up front: effects get attached to ships in play.
    explicit Transform(GameObject& owner) : owner_(owner) { children_.reserve(8); }

    GameObject& gameObject() const { return owner_; }

    // Local pose.
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) { write(p, localRotation_); }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) { write(localPosition_, q.normalized()); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 e) { write(localPosition_, Quaternion::euler(e)); }

    // World pose.
    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 e) { setRotation(Quaternion::euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void translate(Vector3 delta, Space space = Space::Self);
    // Euler delta applied about the object's own axes (Self) or the world axes.
    void rotate(Vector3 eulerDelta, Space space = Space::Self);
    void rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void lookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }

    // Hierarchy.
    Transform* parent() const;
    // Keeps the world pose by default.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& child(int i) const;
    const std::vector<GameObject*>& children() const { return children_; }
    // Room for this many children, for objects that collect attached effects in play.
    void reserveChildren(size_t n) { children_.reserve(n); }
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

private:
    friend class GameObject;
    friend class Runtime;
    friend class MotionBlend;
    // Every write of the local pose goes through here, so drawing hears of each move.
    void write(Vector3 p, Quaternion q) {
        const Vector3 before = localPosition_;
        const Quaternion turnedFrom = localRotation_;
        localPosition_ = p;
        localRotation_ = q;
        MotionBlend::noteWrite(motion_, before, p, turnedFrom, q);
    }

    GameObject& owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    MotionTrack motion_;
};
