// On a snake's body collider: the contact damage it does to the ship.
#pragma once

#include "engine/core/Component.h"

class FinalBossSnakeController;

class SpaceSnakeBodyCollisionController : public Component {
public:
    float danyoColision = 1;
    Ref<FinalBossSnakeController> scriptControlSerpPadre;

    void onStart() override;
};
