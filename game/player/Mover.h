// Flies a portrait player shot (or an asteroid) straight up the field a fixed amount per physics step.
#pragma once

#include "engine/core/Component.h"

class Mover : public Component {
public:
    float speed = 0;
    float spawnValuesY = 5;
    float collisionCurrentTime = 0;
    float collisionTimeToMove = 0.2f;
    bool colisionMuro = false;
    float XChange = 0;

    void onPhysicsStep() override;

    // One step of a sideways push toward XChange.
    void CompruebaColisionMuro();
};
