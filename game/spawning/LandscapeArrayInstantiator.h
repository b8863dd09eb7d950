// A landscape wave started each time it is enabled; places a (shrunk) count beyond the right edge and keeps them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

#include <vector>

class Orv_TextureOffset;

class LandscapeArrayInstantiator : public Component {
private:
    Vector2 screenBounds;
    float taraBoundsY = 10.5f;

public:
    float spawnValuesY = 0;

private:
    float limiteDer = 0;
    float limiteSup = 0;
    float limiteInf = 0;

public:
    int desiredCount = 0;
    float delayInterval = 1;
    TemplateList availableObjects;
    bool numeroExactoEnemigos = false;
    int currentCount = 0;
    std::vector<Ref<Orv_TextureOffset>> scriptsFondoPantalla;
    std::vector<float> velocidadesOriginalScroll;
    GameObjectRefs objectsInstanciados;

    void onBuilt() override;
    void onEnable() override;
    void onFrame() override;

    void SpawnObject();
    void CancelSpawnObject();
    void activaParallax();
    void DestruyeTodoLoInstanciado();

private:
    void calculaLimites();
};
