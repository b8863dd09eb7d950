// Places the scripted special objects of a portrait stage where each must enter (wingmen from their sides, the
// villain's fly-by and the jump gate from far above), shows the warning arrows, and keeps track of what it placed
// so that the wingmen can be called off or silenced.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

#include <vector>

class Animator;

class EspecialPortraitInstantiator : public Component {
public:
    const Template* TEMPLATEavisoWARNINGDER = nullptr;
    const Template* PREGABavisoWARNINGIZQ = nullptr;

private:
    Ref<Animator> animadorWarningInstanciado;

public:
    Ref<GameObject> warningInstanciado;
    float ladoAleatorio = 0; // 0 to 100: below 50 RIZO comes from the left
    float spawnValuesY = 5;

private:
    float limiteDer = 0;
    float limiteIzq = 0;
    float limiteSup = 0;
    float limiteInf = 0;
    float CentroPantalla = 0;
    Vector2 screenBounds;
    float taraBoundsY = 10.5f;

public:
    int desiredCount = 0;
    float delayInterval = 1;
    TemplateList availableObjects;
    int currentCount = 0;
    Ref<GameObject> spawnPosition;
    GameObjectRefs objectsInstanciados;

    void onBuilt() override;
    void onStart() override;
    void onFrame() override;

    // Operations for scene events.
    void spawnEspecial();
    void CancelSpawnObject();
    void SpawnObject();
    void activaFlechaDer();
    void activaFlechaIzq();
    void desactivaFlecha();
    void retiraAliados();
    void paraArmasAliados();
    GameObject* SpawnObjectWithInstance(int indiceSpawn);

    // Where SpawnObject puts a template of this name (the rows are tested in order).
    Vector3 puntoDeEntrada(const Template& t) const;
    float limiteSuperior() const { return limiteSup; }
    float limiteInferior() const { return limiteInf; }

private:
    void calculaLimites(bool primeraVez);
    void colocaAviso(const Template& aviso, float x, const char* aliado);
    void ponAviso(const Template& aviso, Vector3 donde);
    template <class F>
    void paraCadaAliado(F&& f);
};
