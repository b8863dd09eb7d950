// The villain's ship at the end of stage 3: its two phases, the boss bar, fire as its life drops, and its end.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

#include <vector>

class Animator;
class ControlPuntoDeMira;
class FinalBossGiraTorretas;
class FinalBossLASERFINALController;
class FinalBossMoverNave;
class FinalBossTurretLifeController;
class FinalBossWeaponController;

class FinalBossRipperController : public Component {
public:
    float VidaRipperFase1 = 0;
    float VidaRipperFase2 = 50;
    bool especialEnemyFP = false;
    std::vector<Ref<FinalBossTurretLifeController>> arrayVidaTorretas;
    int FaseActualRipperFinalBoss = 1;
    float contInicioFase1 = 0.5f;
    float contInicioFase2 = 2.5f;
    float contFinJuego = 1;
    float contIniciarFuego = 2;
    bool fuegoactivado = false;
    Ref<Animator> animadorTorretaFinal;
    Ref<FinalBossMoverNave> scriptMovimientoNave;
    std::vector<Ref<ControlPuntoDeMira>> arrayPuntosdeMiraTorretas;
    bool puntosdemiramostrados = false;
    float danyoFisicoChoqueNave = 1;
    std::vector<Ref<FinalBossWeaponController>> arrayArmasTorretas;
    Ref<GameObject> particulasFuegoNave1;
    Ref<GameObject> particulasFuegoNave2;
    Ref<FinalBossTurretLifeController> scriptVidaFinal;
    std::vector<Ref<FinalBossWeaponController>> arrayArmasTorretaFINAL;
    Ref<GameObject> particulasFuegoNave3;
    Ref<GameObject> particulasFuegoNave4;
    const Template* templateExplosionFINAL = nullptr;
    Ref<GameObject> posicionExplosionFINAL;
    Ref<GameObject> particulasFuegoFINAL;
    Ref<FinalBossGiraTorretas> scriptGiroTorretaFinal;
    Ref<Animator> animadorSliderBoss;
    Ref<FinalBossLASERFINALController> scriptLaserFinal;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override;
    void onFrame() override;
    void onDestroy() override;

    // True once no entry of arrayVidaTorretas refers to a live turret; an empty list gives true.
    bool CompruebaTodaTorretasKO() const;
    void desactivarAnimadorBarraBoss();
    void ControlaVidaExplosionesFase1();
    void controlaComportamientoBoss();
    void controlaInicioFuegoFase1();
    void CambioFase2();
    void MuerteDefinitiva();
    void muestraBarraVidaBoss();

    // The life of the phase under way: VidaRipperFase1 in phase 1, VidaRipperFase2 in phase 2.
    float vidaFaseActual() const { return FaseActualRipperFinalBoss == 1 ? VidaRipperFase1 : VidaRipperFase2; }

private:
    void preparaJefe(bool entregado);
    bool enEstacionX() const;
    void retiraNave();
    void liberaNave();

    bool retirada_ = false; // the ship has been removed from play: its destruction handler may reward it
};
