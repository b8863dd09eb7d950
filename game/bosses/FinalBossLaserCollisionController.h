// A boss shot's hit: hurts the player's ship and bursts; player shots stop it, unless it is a comet ("Cometa").
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class FinalBossLaserCollisionController : public Component {
public:
    float laserPower = 0;
    const Template* muzzleFire = nullptr;
    const Template* explosion = nullptr;

    void onStart() override;
    void onHandOut() override;
    void onTriggerEnter(Collider& other) override;
};
