// The portrait ship's weapon: fires volleys on its own while switched on, more guns at higher power.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/core/SharedValue.h"

class PlayerShooting;

#define QEL_SHARED_PlayerShooting(X) X(PlayerShooting, Ref<PlayerShooting>, instance, nullptr)

class PlayerShooting : public Component {
public:
    QEL_SHARED_PlayerShooting(QEL_DECLARE_SHARED)

    Ref<GameObject> rightGun;
    Ref<GameObject> leftGun;
    Ref<GameObject> centralGun;
    float spawnValuesY = 5;
    float fireRate = 0;
    const Template* projectileObject = nullptr;
    const Template* projectileObjectLV2 = nullptr;
    float nextFire = 0;
    int weaponPower = 1;
    bool shootingIsActive = true;
    int maxweaponPower = 3;

    void onStart() override;
    void onHandOut() override;
    void onFrame() override;

    // One volley from the guns of the current power level.
    void MakeAShot();
    // One projectile at `position`, pooled when the scene has a pool.
    GameObject* CreateLazerShot(const Template* projectile, Vector3 position);

private:
    void preparaArma();
    bool cadenciaValida();
    void disparaDesde(const Ref<GameObject>& gun, const Template* projectile);
};
