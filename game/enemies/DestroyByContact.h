// A hazard that explodes with whatever it touches, scoring for the player or killing the ship.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class DestroyByContact : public Component {
public:
    const Template* templateExplosionAsteroide = nullptr;
    const Template* templateExplosionPlayer = nullptr;
    int puntosPorDestruir = 0;

    void onTriggerEnter(Collider& other) override;
};
