// The landscape ship's health: damage with a red flash, invulnerable wobble, healing, death, and the turn to
// face the side the snake attacks from.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/core/HitTint.h"

#include <vector>

class LandscapePlayerLifeController : public Component {
public:
    float MAXPlayerHealth = 5;
    float PlayerHealth = 5;
    const Template* destructionVFX = nullptr;
    const Template* hitEffectVFX = nullptr;
    const Template* powerUpEffectVFX = nullptr;
    float tempInvencible = 0.3f;
    // Set on the ship's template; without it a hit grants no invulnerability.
    float originalTempInvencible = 0;
    bool invencible = false;
    float rotacionY = 270; // resting yaw: 90 facing left, 270 facing right
    HitTint hitTint;
    float velocidadDanyo = 3;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override;
    void onFrame() override;
    void onDestroy() override;

    void GetDamage(float damage);
    // As the portrait ship: the health may pass the maximum until the next clamp; 0 only shows the effect.
    void HealthShip(float health);
    void MainPlayerDestruction();

private:
    void registraColores();
    void anotaMuerte(bool devueltaAlPool);

};
