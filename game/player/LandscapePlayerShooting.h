// The landscape ship's weapon: one muzzle, two projectile levels, a short cease-fire while the ship turns.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/core/SharedValue.h"

class LandscapePlayerShooting;

#define QEL_SHARED_LandscapePlayerShooting(X)                                                                          \
    X(LandscapePlayerShooting, Ref<LandscapePlayerShooting>, instance, nullptr)

class LandscapePlayerShooting : public Component {
public:
    QEL_SHARED_LandscapePlayerShooting(QEL_DECLARE_SHARED)

    Ref<GameObject> rocketSpawnPoint;
    float spawnValuesY = 0;
    float fireRate = 0;
    float nextFire = 0;
    const Template* projectileObjectLevel1 = nullptr;
    const Template* projectileObjectLevel2 = nullptr;
    int weaponPower = 1;
    bool shootingIsActive = true;
    int maxweaponPower = 2;
    float giroCurrentTime = 0;
    float giroTimeToMove = 0.3f;
    bool girandoNave = false;

    void onStart() override;
    void onHandOut() override;
    void onFrame() override;

    void MakeAShot();
    // One projectile at `position`, facing the way the ship faces.
    GameObject* CreateLazerShot(const Template* projectile, Vector3 position);
    // Holds fire for giroTimeToMove seconds after the ship starts to turn around.
    void girandoNaveNoDisaprar();

private:
    void preparaArma();
    bool cadenciaValida();
};
