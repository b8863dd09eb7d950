/*
 * Works out world poses from the stored local ones by walking up the parents on each call. Nothing
 * is cached, so a parent's move shows at once in its children, and deeply nested objects cost more
 * to read. World setters convert into the parent's frame and store through write(), which tells
 * MotionBlend; scale bypasses it. The link is held on both sides, parent_ here and children_ in
 * the parent, and setParent changes the two together.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <algorithm>

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    const Transform& p = parent_->transform();
    // Scale, then turn, then shift: local (1, 0, 0) under an unrotated parent at (10, 0, 0) with
    // scale 2 gives (12, 0, 0).
    return p.rotation() * Vector3::scale(p.lossyScale(), localPosition_) + p.position();
}

void Transform::setPosition(Vector3 world) {
    if (!parent_) {
        write(world, localRotation_);
        return;
    }
    write(parent_->transform().inverseTransformPoint(world), localRotation_);
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    return (parent_->transform().rotation() * localRotation_).normalized();
}

void Transform::setRotation(Quaternion q) {
    if (!parent_) {
        write(localPosition_, q.normalized());
        return;
    }
    write(localPosition_, (parent_->transform().rotation().inverse() * q).normalized());
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    // Multiplied per axis without regard to rotation, so a turned child of an unevenly scaled
    // parent gets no shear.
    return Vector3::scale(parent_->transform().lossyScale(), localScale_);
}

void Transform::translate(Vector3 delta, Space space) {
    if (space == Space::Self) delta = rotation() * delta;
    setPosition(position() + delta);
}

void Transform::rotate(Vector3 e, Space space) {
    Quaternion d = Quaternion::euler(e);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(localRotation_ * d);
    else setRotation(d * rotation());
}

void Transform::rotate(Vector3 axis, float degrees, Space space) {
    Quaternion d = Quaternion::angleAxis(degrees, axis);
    if (space == Space::Self) setLocalRotation(localRotation_ * d);
    else setRotation(d * rotation());
}

void Transform::lookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(dir, worldUp));
}

Vector3 Transform::transformPoint(Vector3 local) const {
    return rotation() * Vector3::scale(lossyScale(), local) + position();
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    Vector3 d = rotation().inverse() * (world - position());
    Vector3 s = lossyScale();
    // An axis of zero scale yields 0 instead of a division by zero.
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

Transform* Transform::parent() const { return parent_ ? &parent_->transform() : nullptr; }

// A negative index wraps to a huge size_t, so at() throws for it too.
Transform& Transform::child(int i) const { return children_.at(static_cast<size_t>(i))->transform(); }

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at this object, so it counts as its own child; setParent relies on that to refuse
    // itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent()) t = t->parent();
    return *t;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject* np = newParent ? &newParent->gameObject() : nullptr;
    if (np == parent_) return;
    if (np && newParent->isChildOf(*this)) return; // would make a cycle
    // Read before parent_ changes, because these getters go through it.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->transform().children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &owner_), sib.end());
    }
    parent_ = np;
    if (np) np->transform().children_.push_back(&owner_);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        if (np) {
            Vector3 ps = np->transform().lossyScale();
            // World scale 2 under a parent of scale 4 is stored as 0.5.
            localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
        } else {
            localScale_ = ws;
        }
    }
    // The local pose now means something else: nothing to blend from.
    MotionBlend::forget(motion_);
    Runtime::get().onHierarchyActiveChanged(owner_);
}
