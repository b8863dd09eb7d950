// A simple enemy gun with its own fire clock; always instantiates its bullets.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class ParticleSystem;

class EnemyShipShoot : public Component {
public:
    const Template* Bullet = nullptr;
    Ref<ParticleSystem> EF_Enemy_Gun_Light_01;
    Ref<GameObject> ShotSpawn01;
    float fireRate = 1;
    float nextFire = 0;

    void onPhysicsStep() override;
};
