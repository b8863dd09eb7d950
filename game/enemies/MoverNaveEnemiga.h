// Flies a portrait enemy ship down the field on a swinging, banking path; contacts may knock it aside.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MoverNaveEnemiga : public Component {
public:
    float speed = 0;

private:
    Vector3 originalPosition;

public:
    float timeMove = 0;
    float amplitude = 0;
    float spawnValuesY = 5;
    float currenttime = 0;
    float collisionCurrentTime = 0;
    float collisionTimeToMove = 0.2f;
    bool colisionMuro = false;
    float XChange = 0;
    float ZChange = 0;
    float ultimaposicionx = 0;
    float calculaMovimiento = 0;

    void onStart() override;
    void onHandOut() override;
    void onPhysicsStep() override;

    void CompruebaColisionMuro();
    void MovimientoNave();

    Vector3 centroOscilacion() const { return originalPosition; }

private:
    void preparaRecorrido();

    bool entregada_ = false; // handed out by the pool at least once
};
