// A wingman's shot: harms enemies by tag, bursts on enemies and on the player ship.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class AllyLaserCollisionController : public Component {
public:
    float laserPower = 0;
    const Template* muzzleFire = nullptr;
    const Template* explosion = nullptr;

    void onStart() override;
    void onHandOut() override;
    void onTriggerEnter(Collider& other) override;
};
