// Health of a destructible enemy: hit effect and damage tint, destruction with score, drops and removal.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/core/HitTint.h"

class EnemyLifeController : public Component {
public:
    float enemyHealth = 1;
    float originalEnemyHealth = 0;
    bool especialEnemyFP = false;
    const Template* destructionVFX = nullptr;
    const Template* hitEffect = nullptr;
    Ref<GameObject> hitEffectPosition;
    int puntosPorDestruir = 0;
    // The look of the first renderer below the enemy; taken afresh at every activation.
    HitTint hitTint;
    float velocidadDanyo = 3;
    float multiplicadorAparicion = 1;
    bool pickUpDropeado = false;
    bool noLuckThisTime = false;

    void onBuilt() override;
    void onStart() override;
    void onHandOut() override;
    void onReturn() override;
    void onFrame() override;

    void GetDamage(float damage, bool golpeadoPorDisparo);
    void Destruction(bool golpeadoPorDisparo);
    void PickUpDropper();

private:
    void preparaEnemigo();
    void muestraHitEffect();
};
