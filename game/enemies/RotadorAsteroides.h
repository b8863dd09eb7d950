// Tumbles an asteroid or meteor: a random starting roll, then a steady turn about the world's x and y axes.
#pragma once

#include "engine/core/Component.h"

class RotadorAsteroides : public Component {
public:
    float rotacionAsteroide = 0;
    float velocidadRotAsteroide = 40; // degrees per second about each axis

    void onStart() override;
    void onHandOut() override;
    void onPhysicsStep() override;

private:
    void giroInicial();
};
