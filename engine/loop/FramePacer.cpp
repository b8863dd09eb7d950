#include "engine/loop/FramePacer.h"

#include <algorithm>
#include <cmath>

int FramePacer::framesDue(double seconds) {
    seconds = std::max(0.0, seconds);
    if (std::fabs(seconds - kFrameSeconds) < kLockstepSeconds) seconds = kFrameSeconds;
    lead_ -= seconds;
    int due = 0;
    // A frame runs as soon as the display has reached its start, so a picture never waits for a frame it could show.
    while (lead_ < -1e-9 && due < kMaxCatchUp) {
        lead_ += kFrameSeconds;
        ++due;
    }
    if (lead_ < 0) lead_ = 0;
    return due;
}

float FramePacer::fraction() const {
    return static_cast<float>(std::clamp(1.0 - lead_ / kFrameSeconds, 0.0, 1.0));
}
