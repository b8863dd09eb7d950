// A portrait enemy shot: harms the ship, wingmen and other enemies, bursts on what it meets.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class EnemyLaserCollisionController : public Component {
public:
    float laserPower = 0;
    const Template* muzzleFire = nullptr;
    const Template* explosion = nullptr;

    void onStart() override;
    void onHandOut() override;
    void onTriggerEnter(Collider& other) override;
};
