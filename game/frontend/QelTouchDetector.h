// Tapping a trophy (a collider tagged "DogTrophy") plays its animation and its sound, unless it is playing already.
#pragma once

#include "engine/core/Component.h"

class QelTouchDetector : public Component {
public:
    void onFrame() override;
};
