// The portrait ship's health: damage with a red flash, invulnerable wobble after a hit, healing and death.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/core/HitTint.h"
#include "game/core/SharedValue.h"

#include <vector>

// Set from the command line for testing: the ship takes no damage at all.
#define QEL_SHARED_PlayerLifeController(X) X(PlayerLifeController, bool, invulnerableForTesting, false)

class PlayerLifeController : public Component {
public:
    QEL_SHARED_PlayerLifeController(QEL_DECLARE_SHARED)

    float MAXPlayerHealth = 5;
    float PlayerHealth = 5;
    const Template* destructionVFX = nullptr;
    const Template* hitEffectVFX = nullptr;
    const Template* powerUpEffectVFX = nullptr;
    float tempInvencible = 0.4f;
    float originalTempInvencible = 0.4f;
    bool invencible = false;
    HitTint hitTint;
    float velocidadDanyo = 3;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override;
    void onFrame() override;
    void onDestroy() override;

    void GetDamage(float damage);
    void HealthShip(float health);
    void MainPlayerDestruction();

private:
    void registraColores();
    void anotaMuerte(bool devueltaAlPool);

};
