// On the landscape stage's walls: how much a touch hurts the ship.
#pragma once

#include "engine/core/Component.h"

class LandscapeCollisionLimites : public Component {
public:
    float danyoColision = 0.5f;
};
