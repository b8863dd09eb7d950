// Gives a projectile a muzzle flash when it appears and an explosion when it strikes something.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

#include <vector>

class ShootControllerV8 : public Component {
public:
    const Template* muzzleFire = nullptr;
    const Template* explosion = nullptr;
    std::vector<Ref<GameObject>> detachOnDeath;

    void onStart() override;
    void onTriggerEnter(Collider& other) override;
};
