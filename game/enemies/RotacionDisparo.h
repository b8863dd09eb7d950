// Spins an object about its own axes.
#pragma once

#include "engine/core/Component.h"

class RotacionDisparo : public Component {
public:
    float rotationSpeedX = 0;
    float rotationSpeedY = 0;
    float rotationSpeedZ = 0;

    void onFrame() override;
};
