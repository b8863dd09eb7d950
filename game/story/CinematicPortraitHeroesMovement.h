// Flies a ship of a portrait cutscene on its own: in to its rest spot, hovering there, and off to an exit point that
// depends on who it is, after which it is removed.
#pragma once

#include "engine/core/Component.h"
#include "engine/presentation/ParticleSystem.h"

class CinematicPortraitHeroesMovement : public Component {
public:
    Ref<ParticleSystem> propulsorNave;
    Ref<ParticleSystem> propulsorNave2;

private:
    // The flames' emission settings, reached through the flames they belong to.
    Ref<ParticleSystem> emisionPropulsor;
    Ref<ParticleSystem> emisionPropulsor2;

public:
    float tamanyoInicialParticulas = 5;
    float tamanyoActualParticulas = 0;
    Ref<GameObject> canvasWarning;
    float speed = 0.015f;
    float spawnValuesY = 5;
    float rotacionZ = 270;
    float posicionXReposo = 0;
    float posicionZReposo = 1;
    float timerReposoNave = 0;
    float posicionRetiradaX = 0;
    float posicionRetiradaZ = 0;
    bool retiradaNave = false;
    bool salidaLateral = false;
    bool quedateEnlaEscena = false;
    float contadorBorrarRastro = 3;

    void onCreate() override;
    void onStart() override;
    void onHandOut() override;
    void onFrame() override;

    void muestraWarning();
    void ocultaWarning();

private:
    void preparaNave();
    void calculaSalida();
    void reposo(float dt);
    void retirada(float dt);
    void inclinaHacia(float objetivo, float dt);
    void llamas(float objetivo, float factor);
    void mueveHacia(float x, float z, float maxPaso);

    float contadorBorrarRastroInicial_ = 3; // what a ship handed out again starts its removal countdown at
    bool preparadaAlEntregar_ = false;
};
