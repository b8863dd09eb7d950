// On a snake's head collider: its contact damage, the hole it breaks through a wall, and the player's shots.
#pragma once

#include "engine/core/Component.h"

class FinalBossSnakeController;

class SpaceSnakeHeadCollisionController : public Component {
public:
    float danyoColision = 1;
    Ref<FinalBossSnakeController> scriptControlSerpPadre;

    void onStart() override;
    void onTriggerEnter(Collider& other) override;
};
