/*
 * Smooths drawn poses by keeping a short history in each transform's MotionTrack. Writes made
 * inside a physics step add up through noteWrite; endFrame turns that sum into the `to` pose and
 * shifts the former one to `from`, and the drawn poses are blended between the two. The step and
 * frame counters tell which tracks are current, so stale ones need no clearing.
 */
#include "engine/core/MotionBlend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <vector>

namespace {
std::vector<GameObject*>& scratch() {
    static std::vector<GameObject*> v = [] {
        std::vector<GameObject*> r;
        r.reserve(1024);
        return r;
    }();
    return v;
}
} // namespace

void MotionBlend::noteWrite(MotionTrack& m, Vector3 before, Vector3 after, Quaternion turnedFrom,
                            Quaternion turnedTo) {
    m.written = true;
    // Outside a step, or before a frame end has taken the pose, no step move is gathered;
    // `written` alone makes drawing use the actual pose.
    if (!Time::inPhysicsStep() || m.frame == 0) return;
    if (m.step != step_) {
        m.step = step_;
        m.stepMove = {};
        m.stepTurn = Quaternion::identity();
    }
    const Vector3 d = after - before;
    if (d.sqrMagnitude() > kJumpDistance * kJumpDistance) {
        forget(m);
        return;
    }
    m.stepMove = m.stepMove + d;
    // Later turns multiply on the left, so several writes in one step combine in order into one
    // turn.
    m.stepTurn = (turnedTo * turnedFrom.inverse() * m.stepTurn).normalized();
}

void MotionBlend::endFrame(float stepFraction) {
    const float a = Mathf::clamp01(stepFraction);
    std::vector<GameObject*>& objects = scratch();
    objects.clear();
    Runtime::get().activeObjects(objects);
    const uint64_t last = frame_++;
    for (GameObject* g : objects) {
        Transform& t = g->transform();
        MotionTrack& m = t.motion_;
        Vector3 p = t.localPosition();
        Quaternion q = t.localRotation();
        // Drawn where the last step's blend puts it: back along that step's move by the part not yet due.
        if (m.frame != 0 && m.step == step_) {
            // With a = 0.25, a step move of 0.8 and a position of 5, the pose taken is 5 - 0.8 *
            // 0.75 = 4.4.
            p = p - m.stepMove * (1.0f - a);
            q = (Quaternion::slerp(m.stepTurn.inverse(), Quaternion::identity(), a) * q).normalized();
        }
        // An object not taken at the previous frame end, or now too far from its pose there, has
        // nothing to blend from and is drawn at `to`.
        m.hasFrom = m.frame == last && (p - m.toPosition).sqrMagnitude() <= kJumpDistance * kJumpDistance;
        m.fromPosition = m.toPosition;
        m.fromRotation = m.toRotation;
        m.toPosition = p;
        m.toRotation = q;
        m.frame = frame_;
        m.written = false;
    }
}

Vector3 MotionBlend::drawnLocalPosition(const Transform& t) {
    const MotionTrack& m = t.motion_;
    if (m.frame != frame_ || m.written) return t.localPosition();
    return m.hasFrom ? Vector3::lerp(m.fromPosition, m.toPosition, frameFraction_) : m.toPosition;
}

Quaternion MotionBlend::drawnLocalRotation(const Transform& t) {
    const MotionTrack& m = t.motion_;
    if (m.frame != frame_ || m.written) return t.localRotation();
    return m.hasFrom ? Quaternion::slerp(m.fromRotation, m.toRotation, frameFraction_) : m.toRotation;
}

Vector3 MotionBlend::drawnPosition(const Transform& t) {
    const Transform* p = t.parent();
    const Vector3 local = drawnLocalPosition(t);
    if (!p) return local;
    // The parent's scale is the current one; only its rotation and position are blended. The
    // recursion ends at the root.
    return drawnRotation(*p) * Vector3::scale(p->lossyScale(), local) + drawnPosition(*p);
}

Quaternion MotionBlend::drawnRotation(const Transform& t) {
    const Transform* p = t.parent();
    const Quaternion local = drawnLocalRotation(t);
    if (!p) return local;
    return (drawnRotation(*p) * local).normalized();
}

void MotionBlend::reset() {
    step_ = 1;
    frame_ = 1;
    frameFraction_ = 1;
}
