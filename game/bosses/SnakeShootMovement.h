// The snake's poison shot: aimed at where the ship was when it left the mouth, then straight on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SnakeShootMovement : public Component {
public:
    float shootSpeed = 0.1f;
    Vector3 UltimaPosicionEnemigo;
    float shootCurrentTime = 0;

    void onStart() override;
    void onHandOut() override;
    void onPhysicsStep() override;

    void MoverTemplate2();

private:
    void apunta();
};
