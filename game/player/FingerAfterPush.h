// Keeps the steering finger's hold on the ship through a push that takes the ship from under it.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

// A push throws the ship out from under the finger that steers it. The finger keeps the ship all the same, as it
// keeps it when it slides off beyond an edge: once it moves, the ship follows it from where the push left it (not
// back under the finger, which would undo the push), until the finger lifts or comes back onto the ship.
class FingerAfterPush {
public:
    // The finger steered the ship when a push took it; while set, the finger's ray meeting something else than
    // the ship does not let go of the ship.
    bool held() const { return held_; }

    // Each step of a push: a finger on the ship is held over the push.
    void pushed(bool& dedoSobreNave) {
        held_ = held_ || dedoSobreNave;
        dedoSobreNave = false;
    }
    // The finger lifted, or it is on the ship again and steers it as usual.
    void release() { held_ = false; }

    // After the push: when the held finger moves, the offset that would have kept the ship where it is with the
    // finger at `fingerPoint`, its place before the move (the steering aims at the finger's point + offset / 1.5 +
    // `rest`); true when the finger steers again.
    bool retake(const Touch& touch, Vector3 fingerPoint, Vector3 ship, Vector3 rest, Vector3& offset) const {
        if (!held_ || touch.phase != TouchPhase::Moved) return false;
        offset = (ship - fingerPoint - rest) * 1.5f;
        return true;
    }

private:
    bool held_ = false;
};
