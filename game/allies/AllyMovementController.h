// Flies a wingman: in to its post near the bottom of the field, swinging there in formation, resting to hand
// the player a gift, and out again until it is removed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/scene/Template.h"

class AllyLifeController;
class AllyWeaponController;
class DialogController;

class AllyMovementController : public Component {
public:
    Ref<ParticleSystem> propulsorNave;
    Ref<ParticleSystem> propulsorNave2;

private:
    // The flames' emission settings, reached through the flames they belong to.
    Ref<ParticleSystem> emisionPropulsor;
    Ref<ParticleSystem> emisionPropulsor2;
    float tamanyoInicialParticulas = 5;
    float tamanyoActualParticulas = 0;

public:
    float speedZ = 0.015f;
    float speed = 0.015f;

private:
    Vector3 originalPosition;

public:
    float timeMove = 1.5f;
    float amplitude = 5;
    float spawnValuesY = 5;
    float currenttime = 0;
    float ultimaposicionx = 0;
    float calculaMovimiento = 0;
    float contINICIO = 0;
    float posicionFinalX = 0;
    float posicionFinalZ = 0;
    bool finIntroEscena = false;
    bool reposoNave = false;
    float posicionZReposo = 1;
    float timerReposoNave = 0;
    const Template* regaloAlJugador = nullptr;
    const Template* regaloAlJugadorMUYTOCADO = nullptr;
    const Template* regaloEspecial = nullptr;
    float posicionRetiradaX = 0;
    float posicionRetiradaZ = 0;
    bool retiradaNave = false;
    Ref<DialogController> dialogoDeRetirada;
    float contadorBorrarRastro = 3;
    Ref<AllyLifeController> scriptVidaAliado;
    Ref<AllyWeaponController> scriptDisparoAliado;
    float DuracionAliadoAyudando = 40;

    void onStart() override;
    void onHandOut() override;
    void onPhysicsStep() override;

    // The gift at the end of the rest, chosen by difficulty and by how the player is doing.
    const Template* eligeRegalo() const;
    void entregaRegalo();

    float flameRate() const { return tamanyoActualParticulas; }
    Vector3 centroBalanceo() const { return originalPosition; }

private:
    void preparaAliado();
    void retirada(float dt);
    void reposo(float dt);
    void formacion(float dt);
    void entrada(float dt);
    void inclinaHacia(float objetivo, float dt);
    void inclinaSegunLado(float dt);
    void llamas(float objetivo, float factor);
    void mueveHacia(float x, float z, float maxPaso);
};
