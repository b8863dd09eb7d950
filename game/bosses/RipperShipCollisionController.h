// On the villain's hull colliders: the damage a contact with the hull deals to the player's ship.
#pragma once

#include "engine/core/Component.h"

class FinalBossRipperController;

class RipperShipCollisionController : public Component {
public:
    float danyoColision = 1;
    Ref<FinalBossRipperController> scriptControlRipperNavePadre;

    void onStart() override;
    void onHandOut() override {}
    void onReturn() override {}
};
