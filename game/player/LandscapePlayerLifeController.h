// Holds the landscape ship's health.
#pragma once

#include "engine/core/Component.h"

class LandscapePlayerLifeController : public Component {
public:
    // Health and damage only: no hit effects, no invulnerability after a hit, no death.
    float MAXPlayerHealth = 5;
    float PlayerHealth = 5;
    bool invencible = false;

    void GetDamage(float damage) {
        if (invencible) return;
        PlayerHealth -= damage;
    }
};
