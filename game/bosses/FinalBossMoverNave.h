// Moves the villain's ship: the descent to its station, the sway, the glides to the middle for the phase change,
// the great beam and the death.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class FinalBossLASERFINALController;
class FinalBossRipperController;

class FinalBossMoverNave : public Component {
public:
    Ref<FinalBossLASERFINALController> scriptLaserFinal;
    Ref<FinalBossRipperController> scriptControlFinalBoss;
    Vector3 originalPosition;
    float timeMove = 0;
    float amplitude = 0;
    float spawnValuesY = 4.5f;
    float currenttime = 0;
    float posicionFinalX = 0;
    float posicionFinalZ = 0;
    float contInicioFase1 = 0;
    float contInicioFase2 = 0;
    float contFinJuego = 0;
    float contDispararLaser = 0;
    float inicioEspecialMovmiento = 1;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override {}
    void onPhysicsStep() override;

    void MovimientoFase1();
    void MovimientoNave();
    void MueveParaLaserFinal();
    void CambiandoAFase2();
    void FinDelJUEGO();

private:
    void preparaMovimiento();
};
