// A portrait wave started and stopped by scene events; hands pooled copies out above the top edge.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

// Holds the settings and current field limits of a spawn timer that stays idle until
// SpawnRepeatingObject is called and can be ended with CancelSpawnObject. The limits are zero
// until start-up has measured the screen, and delayIntervalOriginalDif replaces delayInterval on
// the Original difficulty only when it is not 0.
class PortraitTIMEArrayInstantiator : public Component {
private:
    Vector2 screenBounds;
    float taraBoundsY = 10.5f;

public:
    float spawnValuesY = 5;

private:
    float limiteDer = 0;
    float limiteIzq = 0;
    float limiteSup = 0;

public:
    int desiredCount = 0;
    float delayInterval = 1;
    float delayIntervalOriginalDif = 0;
    TemplateList availableObjects;

    void onStart() override;
    void onFrame() override;

    void SpawnObject();
    void SpawnRepeatingObject();
    void CancelSpawnObject();

    bool spawning() const { return isInvoking("SpawnObject"); }
    float limiteSuperior() const { return limiteSup; }
    float limiteDerecho() const { return limiteDer; }

private:
    void calculaLimites(bool primeraVez);
};
