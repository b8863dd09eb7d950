/*
 * Reads the system clock, which can jump when the device's time is changed, and resets the frame
 * clocks.
 */
#include "engine/core/Time.h"

#include <chrono>

double Time::wallClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Time::reset() {
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    time_ = 0;
    realTime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
    inPhysics_ = false;
}
