// Keeps a boss turret turned toward the player's ship; disabled, it holds its aim.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class FinalBossGiraTorretas : public Component {
public:
    float turnSpeed = 5;
    Ref<GameObject> target;
    Vector3 targetPoint;
    Quaternion targetRotation;

    void onStart() override;
    void onFrame() override;
};
