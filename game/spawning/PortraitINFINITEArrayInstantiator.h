// A portrait spawner that runs from the scene's start until the player dies.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

class PortraitINFINITEArrayInstantiator : public Component {
private:
    Vector3 bottomLeftWorld;
    Vector3 topRightWorld;

public:
    float spawnValuesY = 5;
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
