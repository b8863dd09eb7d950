// The landscape ship's health: damage and healing.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class LandscapePlayerLifeController : public Component {
public:
    float MAXPlayerHealth = 5;
    float PlayerHealth = 5;
    bool invencible = false;
    const Template* powerUpEffectVFX = nullptr;

    void GetDamage(float damage) {
        if (invencible) return;
        PlayerHealth -= damage;
    }
    // As the portrait ship: the health may pass the maximum until the next clamp; 0 only shows the effect.
    void HealthShip(float health);
};
