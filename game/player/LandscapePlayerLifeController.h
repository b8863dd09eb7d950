// Holds the landscape ship's health.
#pragma once

#include "engine/core/Component.h"

class LandscapePlayerLifeController : public Component {
public:
    // So far only health and damage; effects, invulnerability after a hit and death come with the landscape stage.
    float MAXPlayerHealth = 5;
    float PlayerHealth = 5;
    bool invencible = false;

    void GetDamage(float damage) {
        if (invencible) return;
        PlayerHealth -= damage;
    }
};
