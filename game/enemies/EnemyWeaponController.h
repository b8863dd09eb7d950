// An enemy gun: fires pooled shots on a repeating timer from a point on the ship.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class EnemyWeaponController : public Component {
public:
    const Template* shot = nullptr;
    Ref<GameObject> shotSpawn;
    float fireRate = 1;
    float delay = 0;
    float spawnValuesY = 5;
    bool disparandoLaser = false;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override;

    void StartFire();
    void CancelFire();
    void Fire();
};
