// A short enemy beam: its box collider reaches the first obstacle ahead and lives a few hundredths of a second.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class BoxCollider;

class EnemyLaserController : public Component {
public:
    Ref<BoxCollider> boxCollider;

private:
    float tempBoxColliderYCenter = 0;

public:
    float damage = 0.5f;
    const Template* impactEffect = nullptr;
    const Template* muzzleEffect = nullptr;

    void onStart() override;
    void onCollisionEnter(Collider& other) override;

    float centroColisor() const { return tempBoxColliderYCenter; }
};
