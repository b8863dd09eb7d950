// A portrait wave that starts with the scene and places a fixed number of copies above the top edge.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

#include <vector>

class Orv_TextureOffset;

class PortraitArrayInstantiator : public Component {
private:
    Vector2 screenBounds;
    float taraBoundsY = 10.5f;

public:
    float spawnValuesY = 0;

private:
    float limiteDer = 0;
    float limiteIzq = 0;
    float limiteSup = 0;

public:
    int desiredCount = 0;
    float delayInterval = 1;
    TemplateList availableObjects;
    int currentCount = 0;
    std::vector<Ref<Orv_TextureOffset>> scriptsFondoPantalla;
    std::vector<float> velocidadesOriginalScroll;

    void onBuilt() override;
    void onStart() override;
    void onFrame() override;

    void SpawnObject();

    float limiteSuperior() const { return limiteSup; }

private:
    void calculaLimites(bool primeraVez);
};
