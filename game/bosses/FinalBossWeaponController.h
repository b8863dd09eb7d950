// A boss turret's gun: fires its shot at a fixed rate while told to; a dead player stops it.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class FinalBossWeaponController : public Component {
public:
    const Template* shot = nullptr;
    Ref<GameObject> shotSpawn;
    float fireRate = 1;
    float delay = 0;
    float spawnValuesY = 5;
    bool disparandoLaser = false;

    void onFrame() override;
    void onHandOut() override {}
    void onReturn() override;

    void activaDisparos();
    void CancelFire();
    void Fire();
};
