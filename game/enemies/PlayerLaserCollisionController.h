// A player shot: harms enemies by tag, bursts on enemies and allies, flies through the rest.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class PlayerLaserCollisionController : public Component {
public:
    float laserPower = 0;
    const Template* muzzleFire = nullptr;
    const Template* explosion = nullptr;

    void onStart() override;
    void onHandOut() override;
    void onTriggerEnter(Collider& other) override;
};
