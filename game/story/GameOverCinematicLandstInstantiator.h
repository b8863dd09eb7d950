// Brings ships drawn at random from a list into a landscape scene, from the right edge, on a scene event.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

class GameOverCinematicLandstInstantiator : public Component {
public:
    float limiteDer = 0;
    float limiteIzq = 0;
    float limiteSup = 0;
    float limiteInf = 0;
    float CentroPantallaX = 0;
    Vector2 screenBounds;
    float taraBoundsY = 10.5f;
    float spawnValuesY = 5;
    int desiredCount = 0;
    float delayInterval = 1;
    TemplateList availableObjects;
    int currentCount = 0;
    GameObjectRefs objectsInstanciados;

    void onStart() override;
    void onFrame() override;

    void spawnEspecial();
    void CancelSpawnObject();
    void SpawnObject();

    Vector3 puntoDeEntrada(const Template& t) const;

private:
    void calculaLimites(bool primeraVez);
};
