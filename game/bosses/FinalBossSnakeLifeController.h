// A snake body's side of the shared snake life: hits outside surfacing, attacks and dives lower it and flash the
// body red.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

struct Material;
class Renderer;

class FinalBossSnakeLifeController : public Component {
public:
    float enemyHealth = 30; // the shared life, copied each frame
    int puntosPorDestruir = 0;
    std::vector<Material*> materials;
    std::vector<Color> originalColors;
    float velocidadDanyo = 3;

    void onStart() override;
    void onFrame() override;

    void GetDamage(float damage);
    void cambiaColorAlRecibirDanyo();
    // For animation events: scores the snake and removes it.
    void Destruction();
    void onAnimationEvent(std::string_view method) override;

private:
    bool materialesVivos() const;
    Ref<Renderer> rendererMateriales_; // owner of `materials`, tested before they are touched
};
