// A landscape enemy shot: harms the ship, bursts on it and on the stage's walls.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class LandscapeEnemyLaserCollisionController : public Component {
public:
    float laserPower = 0;
    const Template* muzzleFire = nullptr;
    const Template* explosion = nullptr;

    void onStart() override;
    void onHandOut() override;
    void onTriggerEnter(Collider& other) override;
};
