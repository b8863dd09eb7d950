// A hull part of the villain's ship that flashes whenever a turret of the boss is hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

class FinalBossRipperController;
class Renderer;
struct Material;

class FinalBossReplicaDamage : public Component {
public:
    Ref<FinalBossRipperController> scriptPadreFinalBossRipper;
    float enemyHealth = 1;
    std::vector<Material*> materials;
    std::vector<Color> originalColors;
    bool objectConTexturaEspecial = false;
    float valorCambioText = 1;
    float velocidadDanyo = 3;

    void onStart() override;
    void onFrame() override;

    void GetDamage(float damage);
    void cambiaColorNaveDanyada();
    void cambiaColorTEXTURANaveDanyada();
    void Destruction() {}

private:
    Ref<Renderer> rendererMateriales_;
};
