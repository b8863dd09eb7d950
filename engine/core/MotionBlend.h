// Where to draw what moves in physics steps and frames when the picture falls between them: the pose blended
// between the last two steps, and between the last two frames. Drawing reads it; game logic never does, so the
// steps, the frames and everything they compute stay as they are.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

class Transform;

// What one transform moved in the last physics step it moved in, and its blended local pose at the last two frame
// ends. Kept in the transform itself so that tracking allocates nothing.
struct MotionTrack {
    Vector3 stepMove{};    // local move written during step `step`
    Quaternion stepTurn{}; // local turn of that step, applied on the left
    uint64_t step = 0;
    Vector3 fromPosition{}, toPosition{};
    Quaternion fromRotation{}, toRotation{};
    uint64_t frame = 0;   // frame whose end `to` was taken at; 0: none since the object appeared or jumped
    bool hasFrom = false; // `from` was taken at the frame before
    bool written = false; // the pose was written after `to` was taken: drawn as it is
};

class MotionBlend {
public:
    // One write that moves an object further than this is a jump (a wrap, a respawn), drawn at once, not blended.
    static constexpr float kJumpDistance = 2.0f;

    // A physics step begins.
    static void beginStep() { ++step_; }
    // A frame ends, `stepFraction` (0..1) of a step after the last step: every active object's pose is taken.
    static void endFrame(float stepFraction);
    // Pictures from now on show the moment `frameFraction` of the way from the frame before the last (0) to the
    // last frame's end (1, where a picture drawn right after its frame stands).
    static void setFrameFraction(float f) { frameFraction_ = Mathf::clamp01(f); }
    static float frameFraction() { return frameFraction_; }

    // Called by Transform after each write of its local pose.
    static void noteWrite(MotionTrack& m, Vector3 before, Vector3 after, Quaternion turnedFrom, Quaternion turnedTo);
    // The object appeared, changed parent or was placed anew: drawn where it is until the next frame's end.
    static void forget(MotionTrack& m) {
        m.frame = 0;
        m.hasFrom = false;
        m.step = 0;
        m.written = true;
    }

    // The local pose to draw.
    static Vector3 drawnLocalPosition(const Transform& t);
    static Quaternion drawnLocalRotation(const Transform& t);
    // The world pose to draw, through the drawn poses of the parents.
    static Vector3 drawnPosition(const Transform& t);
    static Quaternion drawnRotation(const Transform& t);

    static void reset();

private:
    static inline uint64_t step_ = 1;
    static inline uint64_t frame_ = 1;
    static inline float frameFraction_ = 1;
};
