// The older contact component of a space separator: it flashes, hurts what touches it and pushes it aside.
#pragma once

#include "engine/core/Component.h"

class OLDSeparadorEspacialCollisionCont : public Component {
public:
    float danyoColision = 0;
    float desplazamientoColisionX = 2;

    void onTriggerEnter(Collider& other) override;

private:
    [[maybe_unused]] float contadorParado = 0;
};
