// Flies a ship of a landscape scene on its own: in to its rest spot, hovering there, and off the side it faces,
// banking up or down toward the height it heads for; it is removed 3 s into its exit.
#pragma once

#include "engine/core/Component.h"
#include "engine/presentation/ParticleSystem.h"

class CinematicGameOverAllyMovement : public Component {
public:
    Ref<ParticleSystem> propulsorNave;
    Ref<ParticleSystem> propulsorNave2;

private:
    Ref<ParticleSystem> emisionPropulsor;
    Ref<ParticleSystem> emisionPropulsor2;

public:
    float tamanyoInicialParticulas = 5;
    float tamanyoActualParticulas = 0;
    float speed = 0.015f;
    float spawnValuesY = 5;
    float rotacionZ = 270; // the roll of level flight
    float posicionXReposo = 0;
    float posicionZReposo = 1;
    float posicionRetiradaX = 0;
    float posicionRetiradaZ = 0;
    bool retiradaNave = false;
    float contadorBorrarRastro = 3;
    bool miraAderecha = false;

    void onCreate() override;
    void onStart() override;
    void onHandOut() override;
    void onPhysicsStep() override;

    // The roll the ship eases toward when heading for height `objetivoZ`, and how fast (the factor per second).
    void rollObjetivo(float objetivoZ, float& roll, float& factor) const;

private:
    void preparaNave();
    void calculaSalida();
    void inclina(float objetivoZ, float dt);
    void llamas(float objetivo, float factor);
    void mueveHacia(float x, float z, float maxPaso);

    float contadorBorrarRastroInicial_ = 3;
};
