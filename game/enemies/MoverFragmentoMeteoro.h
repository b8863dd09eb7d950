// Flies a meteor fragment out of its burst along its lane; after a grace time it becomes an ordinary target.
#pragma once

#include "engine/core/Component.h"

class MoverFragmentoMeteoro : public Component {
public:
    float speedX = 0;         // x per physics step; the lane's speed is drawn from it once per life
    float originalSpeedX = 0;
    float speedZ = 0;         // z per physics step
    int posSalidaMeteoro = 0; // 0 centre, 1 one side, 2 the other
    float tiempoNoColisionCompis = 0;
    bool noColisionCompisTemporal = true;
    bool posicionComprobada = false;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override;
    void onPhysicsStep() override;

    float tiempoDeGracia() const { return contadorParado; }

private:
    float contadorParado = 0;

    void eligeVelocidad();
};
