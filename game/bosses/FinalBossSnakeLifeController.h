// A snake body's side of the shared snake life: hits outside surfacing, attacks and dives lower it and flash the
// body red.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/HitTint.h"

#include <vector>

class FinalBossSnakeLifeController : public Component {
public:
    float enemyHealth = 30; // the shared life, copied each frame
    int puntosPorDestruir = 0;
    HitTint hitTint;
    float velocidadDanyo = 3;

    void onStart() override;
    void onFrame() override;

    void GetDamage(float damage);
    // For animation events: scores the snake and removes it.
    void Destruction();
    void onAnimationEvent(std::string_view method) override;

};
