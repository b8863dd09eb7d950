// A wingman's gun: fires pooled shots on a repeating timer, the stronger shot once its power is raised.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class AllyWeaponController : public Component {
public:
    const Template* shot = nullptr;
    const Template* shotOverpower = nullptr;
    int weaponPower = 1; // 2 selects shotOverpower
    Ref<GameObject> shotSpawn;
    float fireRate = 1;
    float delay = 0;
    float spawnValuesY = 5;
    bool disparandoLaser = false;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override;

    // Idempotent: starting a running gun or stopping a silent one does nothing.
    void StartFire();
    void CancelFire();
    void Fire();
};
