// Keeps the steering finger's hold on the ship through a push that takes the ship from under it.
#pragma once

#include "engine/input/Input.h"

// A push throws the ship out from under the finger that steers it. The finger keeps the ship all the same, as it
// keeps it when it slides off the ship beyond an edge: once it moves, the ship flies back to its place by the
// finger, as quickly as it follows a finger on it, and is steered as before; until the finger lifts.
class FingerAfterPush {
public:
    // The finger steered the ship when a push took it: it still holds the ship, wherever its ray lands.
    bool held() const { return held_; }

    // Each step of a push: a finger on the ship is held over the push.
    void pushed(bool& dedoSobreNave) {
        held_ = held_ || dedoSobreNave;
        dedoSobreNave = false;
    }
    // The finger lifted, or it is on the ship again.
    void release() { held_ = false; }
    // After the push, the held finger takes the ship back when it moves.
    bool retakes(const Touch& touch) const { return held_ && touch.phase == TouchPhase::Moved; }

private:
    bool held_ = false;
};
