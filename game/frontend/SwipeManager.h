// Recognises quick swipes of the mouse or of any finger in four directions, one event per direction.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/EventList.h"

class SwipeManager : public Component {
public:
    float swipeThreshold = 50; // screen pixels, per axis
    float timeThreshold = 0.3f; // seconds
    EventList OnSwipeLeft;
    EventList OnSwipeRight;
    EventList OnSwipeUp;
    EventList OnSwipeDown;
    // The names are the other way round: fingerDown follows the finger, fingerUp keeps where the gesture began.
    Vector2 fingerDown;
    double fingerDownTime = 0; // real seconds since start, which run on while the game is paused
    Vector2 fingerUp;
    double fingerUpTime = 0;

    void onFrame() override;

private:
    void pulsa(Vector2 posicion);
    void suelta(Vector2 posicion);
    void checkSwipe();
};
