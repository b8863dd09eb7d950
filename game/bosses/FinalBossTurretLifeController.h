// A turret of the villain's ship: its life joins the boss's, hit tint and effects, score, drops and break-off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/core/HitTint.h"

#include <vector>

class FinalBossReplicaDamage;
class FinalBossRipperController;

class FinalBossTurretLifeController : public Component {
public:
    Ref<FinalBossRipperController> scriptPadreFinalBossRipper;
    float enemyHealth = 1;
    const Template* destructionVFX = nullptr;
    const Template* hitEffect = nullptr;
    Ref<GameObject> positionHITDestruction;
    int puntosPorDestruir = 0;
    HitTint hitTint;
    float velocidadDanyo = 3;
    float multiplicadorAparicion = 1;
    bool pickUpDropeado = false;
    bool noLuckThisTime = false;
    std::vector<Ref<FinalBossReplicaDamage>> arrayReplicarDanyo;

    void onBuilt() override;
    void onStart() override;
    void onHandOut() override;
    void onReturn() override;
    void onFrame() override;

    void GetDamage(float damage, bool golpeadoPorDisparo);
    void Destruction(bool golpeadoPorDisparo);
    void PickUpDropper();

    // The player's shots pass a quarter of their power while the boss readies its turrets' fire or its beam.
    bool danyoReducido() const;

private:
    void preparaTorreta();
    Vector3 puntoEfectos() const;
};
