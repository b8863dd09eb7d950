// A boss shot that flies straight at the point where the player's ship was when it was fired.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class FinalBossSpecialShootMovement : public Component {
public:
    float shootSpeed = 0.1f;
    Vector3 UltimaPosicionEnemigo;
    float spawnValuesY = 5;
    float shootCurrentTime = 0;

    void onStart() override;
    void onHandOut() override;
    void onPhysicsStep() override;

    void MoverTemplate2();

private:
    void apunta();
};
