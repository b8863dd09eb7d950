// Brings one ship into a cutscene at the spot its name calls for, on a scene event, and sends it off again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

class CinematicPortraitInstantiator : public Component {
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
    const Template* objetoASpawnear = nullptr;
    int currentCount = 0;
    Ref<GameObject> objectInstanciado;

    void onStart() override;
    void onFrame() override;

    // Operations for scene events.
    void spawnEspecial();
    void CancelSpawnObject();
    void SpawnObject();
    // Sends the ship brought in off, by its portrait or its landscape movement.
    void activaRetiradaPortrait();
    void activaRetiradaLandscape();

    // Where SpawnObject puts a template of this name (the rows are tested in order).
    Vector3 puntoDeEntrada(const Template& t) const;

private:
    void calculaLimites(bool primeraVez);
};
