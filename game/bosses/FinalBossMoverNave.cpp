/*
 * Places the boss's ship on each physics step, choosing one movement from the phase and life held
 * by FinalBossRipperController and from the laser's activarLaserFinal. Most glides lerp from the
 * current position with a share that itself grows, so they start softly and speed up. The boss
 * runs its own countdowns beside this class and reads the station coordinates from it, so the
 * margins in both must agree.
 */
#include "game/bosses/FinalBossMoverNave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/bosses/FinalBossLASERFINALController.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/PauseMenuController.h"

#include <cmath>

void FinalBossMoverNave::onStart() { preparaMovimiento(); }
void FinalBossMoverNave::onHandOut() { preparaMovimiento(); }

void FinalBossMoverNave::preparaMovimiento() {
    transform().setEulerAngles({0, 180, 0});
    scriptControlFinalBoss = getComponent<FinalBossRipperController>();
    scriptLaserFinal = getComponent<FinalBossLASERFINALController>();
    // Centre of the sway; the descent changes z alone, so the sway later starts without a sideways
    // jump.
    originalPosition = transform().position();
    currenttime = 0;
    if (ControlaLimiteJuego* limites = ControlaLimiteJuego::ofMainCamera()) {
        posicionFinalZ = limites->limiteSup + limites->taraBoundsY * -0.5f;
        posicionFinalX = limites->CentroPantalla - 0.5f;
    }
    spawnValuesY = 4.5f;
    contInicioFase1 = contInicioFase2 = contFinJuego = contDispararLaser = 0;
}

void FinalBossMoverNave::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    FinalBossRipperController* jefe = scriptControlFinalBoss.get();
    if (!jefe) return;
    // Life at or below 0 marks a phase as over; the boss changes the phase number only after its
    // own countdown.
    if (jefe->FaseActualRipperFinalBoss == 1 && jefe->VidaRipperFase1 <= 0) CambiandoAFase2();
    else if (jefe->FaseActualRipperFinalBoss == 2 && jefe->VidaRipperFase2 <= 0) FinDelJUEGO();
    else MovimientoFase1();
}

// Also runs in phase 2 while life is left, which is when the laser glide comes into play.
void FinalBossMoverNave::MovimientoFase1() {
    FinalBossRipperController* jefe = scriptControlFinalBoss.get();
    if (!jefe) return;
    if (FinalBossLASERFINALController* laser = scriptLaserFinal.get(); laser && laser->activarLaserFinal) {
        MueveParaLaserFinal();
        return;
    }
    Vector3 p = transform().position();
    // The lerp nears the station without quite landing on it, so 0.25 above it counts as arrived.
    const bool enEstacion = p.z < posicionFinalZ + 0.25f;
    // This is the boss's countdown, not the field of the same name here, which is the share of the
    // descent. The boss shows its reticles at 0, so the sway begins half a second earlier.
    if (jefe->contInicioFase1 <= 0.5f && enEstacion) {
        MovimientoNave();
        return;
    }
    if (!enEstacion) {
        currenttime = 0;
        contInicioFase1 += Time::deltaTime() * 0.008f;
        // The share grows by 0.008 a second and is applied on each step: with 0.02 s steps about
        // 18 % of the way is covered after 1 s and 99 % after 5 s.
        p.z = Mathf::lerp(p.z, posicionFinalZ, contInicioFase1);
        transform().setPosition(p);
        return;
    }
    // Held at the station by the story: the sway starts anyway after a while.
    inicioEspecialMovmiento -= Time::deltaTime();
    if (inicioEspecialMovmiento <= 0) MovimientoNave();
}

void FinalBossMoverNave::MovimientoNave() {
    // Resets the laser glide, so the next episode starts softly again.
    contDispararLaser = 0;
    currenttime += Time::deltaTime();
    Vector3 p = transform().position();
    // Worked out from the fixed centre rather than added up, so x stays within amplitude of it and
    // does not drift.
    transform().setPosition({originalPosition.x + amplitude * std::sin(currenttime * timeMove), spawnValuesY, p.z});
}

void FinalBossMoverNave::MueveParaLaserFinal() {
    // The sway after the beam restarts at its centre.
    currenttime = 0;
    contDispararLaser += Time::deltaTime() * 0.25f;
    Vector3 p = transform().position();
    transform().setPosition({Mathf::lerp(p.x, posicionFinalX, contDispararLaser),
                             Mathf::lerp(p.y, spawnValuesY, contDispararLaser), p.z});
}

void FinalBossMoverNave::CambiandoAFase2() {
    FinalBossRipperController* jefe = scriptControlFinalBoss.get();
    // The ship holds still for the last half second of the boss's countdown.
    if (!jefe || jefe->contInicioFase2 < 0.5f) return;
    Vector3 p = transform().position();
    // The first bound is the station's z, as in the boss's own test.
    if (!(p.x < posicionFinalZ - 0.25f || p.x > posicionFinalX + 0.25f)) return;
    currenttime = 0;
    amplitude = -amplitude;
    // The sway of phase 2 is centred where this glide leaves the ship.
    originalPosition = p;
    contInicioFase2 += Time::deltaTime() * 0.1f;
    transform().setPosition({Mathf::lerp(p.x, posicionFinalX, contInicioFase2),
                             Mathf::lerp(p.y, spawnValuesY, contInicioFase2), p.z});
}

void FinalBossMoverNave::FinDelJUEGO() {
    contFinJuego += Time::deltaTime() * 0.02f;
    Vector3 p = transform().position();
    transform().setPosition(
        {Mathf::lerp(p.x, posicionFinalX, contFinJuego), Mathf::lerp(p.y, spawnValuesY, contFinJuego), p.z});
}
