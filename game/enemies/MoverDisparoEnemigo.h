// Moves an enemy shot straight along z, a fixed amount per physics step.
#pragma once

#include "engine/core/Component.h"

class MoverDisparoEnemigo : public Component {
public:
    float speed = 0;

    void onStart() override;
    void onHandOut() override;
    void onPhysicsStep() override;
};
