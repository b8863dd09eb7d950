// A hull part of the villain's ship that flashes whenever a turret of the boss is hit.
#pragma once

#include "engine/core/Component.h"
#include "game/core/HitTint.h"

class FinalBossRipperController;

class FinalBossReplicaDamage : public Component {
public:
    Ref<FinalBossRipperController> scriptPadreFinalBossRipper;
    float enemyHealth = 1;
    HitTint hitTint;
    float velocidadDanyo = 3;

    void onStart() override;
    void onFrame() override;

    void GetDamage(float damage);
    void Destruction() {}
};
