// A landscape spawner that runs from the scene's start until the player dies.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

class LandscapeINFINITEArrayInstantiator : public Component {
public:
    Vector2 screenBounds;
    float taraBoundsY = 10.5f;

public:
    float spawnValuesY = 0;
    float limiteDer = 0;
    float limiteSup = 0;
    float limiteInf = 0;

    int desiredCount = 0;
    float delayInterval = 1;
    TemplateList availableObjects;
    int currentCount = 0;

    void onStart() override;
    void onFrame() override;

    void SpawnObject();
    void CancelSpawnObject();

private:
    void calculaLimites();
};
