/*
 * Runs the beam episodes of the boss's second life as a small state machine stepped once a frame.
 * Crossing a life threshold cancels the weapons and raises activarLaserFinal; the glows then grow
 * until canyonListo, the beam burns down its timer, and laserAgotado hands the frames to
 * restaurarTodo until everything is back at its starting values. The beam itself is created apart
 * from the episode, by the boss controller or at the last threshold, and reached through
 * scriptControlLaserFinal.
 */
#include "game/bosses/FinalBossLASERFINALController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/bosses/FinalBossGiraTorretas.h"
#include "game/bosses/FinalBossMoverNave.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/bosses/FinalBossWeaponController.h"
#include "game/bosses/LaserScript.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"

void FinalBossLASERFINALController::onStart() { preparaLaser(); }
void FinalBossLASERFINALController::onHandOut() { preparaLaser(); }

void FinalBossLASERFINALController::preparaLaser() {
    sonidoCargaLaserFinal = getComponent<AudioSource>();
    scriptMaestroFinalBoss = getComponent<FinalBossRipperController>();
    scriptMovimientoNave = getComponent<FinalBossMoverNave>();
    if (FinalBossRipperController* jefe = scriptMaestroFinalBoss.get()) {
        const float vida = jefe->VidaRipperFase2;
        // A life of 300 gives thresholds of 210 and 110; the last one is fixed at 12.
        vidaDisparoLaserFINAL1 = vida / 3.0f * 2.0f + 10.0f;
        vidaDisparoLaserFINAL2 = vida / 3.0f + 10.0f;
    }
    vidaDisparoLaserFINALMAXIMO = 12;
    const Vector3 salida = salidaLaserFinal ? salidaLaserFinal->transform().position() : transform().position();
    for (const auto& g : particulasAvisoSalidaLaserFinal) {
        if (!g) continue;
        g->transform().setPosition(salida);
        // Zero scale hides the glows; activaAvisoLaserFINAL grows them from here.
        g->transform().setLocalScale(Vector3::zero());
    }
}

void FinalBossLASERFINALController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    // While the episode winds down no threshold is tested, so one crossed now starts a new episode
    // after the restore.
    if (laserAgotado) {
        restaurarTodo();
        return;
    }
    // Idle frames refill the wind-down time. restaurarTodo returns before this line, so at least
    // one idle frame separates two episodes.
    if (activarLaserFinal) activaAvisoLaserFINAL();
    else recuperaNormalidad = 1;
    controlActivacionLaserFinal();
    mantenimientoLaserFinal();
}

// Thresholds crossed in one frame share one episode.
void FinalBossLASERFINALController::controlActivacionLaserFinal() {
    const FinalBossRipperController* jefe = scriptMaestroFinalBoss.get();
    if (!jefe) return;
    const float vida = jefe->VidaRipperFase2;
    // The flag makes each threshold fire once. One crossed while the beam charges or burns joins
    // the running episode: its flag is spent and the timer is not extended.
    if (vidaDisparoLaserFINAL1 > vida && !DisparoDeLaser1Lanzado) {
        desactivarArmasSecundariasFinalBoss();
        DisparoDeLaser1Lanzado = true;
        activarLaserFinal = true;
    }
    if (vidaDisparoLaserFINAL2 > vida && !DisparoDeLaser2Lanzado) {
        desactivarArmasSecundariasFinalBoss();
        DisparoDeLaser2Lanzado = true;
        activarLaserFinal = true;
    }
    if (vidaDisparoLaserFINALMAXIMO > vida && !DisparoDeLaserMAXLanzado) {
        // Replaces the beam held so far, so this episode drives the new one.
        crearInstanciaLaserMAX();
        desactivarArmasSecundariasFinalBoss();
        DisparoDeLaserMAXLanzado = true;
        activarLaserFinal = true;
    }
}

void FinalBossLASERFINALController::apuntadoTorretas(bool activo) {
    for (const auto& g : giroTorretas)
        if (g) g->setEnabled(activo);
}

void FinalBossLASERFINALController::activaAvisoLaserFINAL() {
    const float dt = Time::deltaTime();
    // At half speed the counter of 1 gives a 2 s hold before the charge sound and the glows begin.
    contBloqueaDisparo -= dt * 0.5f;
    if (contBloqueaDisparo > 0) return;
    // Restarted whenever it runs out during the charge; once the cannon is ready it is left to end
    // by itself.
    if (AudioSource* carga = sonidoCargaLaserFinal.get(); carga && !canyonListo && !carga->isPlaying()) carga->play();
    for (const auto& ref : particulasAvisoSalidaLaserFinal) {
        GameObject* g = ref.get();
        if (!g) continue;
        Transform& t = g->transform();
        const Vector3 s = t.localScale();
        // The aim locks before the shot: growing at 1.5 per second, a glow passes 0.9 after about
        // 1.5 s and 0.95 after about 2 s.
        if (s.y > 0.9f) apuntadoTorretas(false);
        // The lerp only creeps up on 1, so ready is set a little below it. canyonListo is raised
        // nowhere else, so the list needs at least one live glow for the beam to fire.
        if (s.y >= 0.95f) {
            canyonListo = true;
            continue;
        }
        t.setLocalScale(Vector3::lerp(s, Vector3::one(), dt * 1.5f));
    }
}

void FinalBossLASERFINALController::mantenimientoLaserFinal() {
    LaserScript* rayo = scriptControlLaserFinal.get();
    if (canyonListo || laserDisparado) {
        // Enabled once per episode; laserDisparado then keeps the beam updating until the timer
        // ends.
        if (!laserDisparado && temporizadorLaserFinal > 0) {
            if (rayo) rayo->EnableLaser();
            laserDisparado = true;
        }
        if (temporizadorLaserFinal > 0) {
            temporizadorLaserFinal -= Time::deltaTime();
            if (rayo) rayo->UpdateLaser();
        }
    }
    // Reached once per episode, because laserAgotado sends the next frames to restaurarTodo, which
    // refills the timer.
    if (temporizadorLaserFinal <= 0) {
        if (rayo) rayo->DisableLaserCaller(rayo->disableDelay);
        laserAgotado = true;
    }
}

void FinalBossLASERFINALController::restaurarTodo() {
    // For about 1 s the glows shrink; at 3 per second some 5 % of their size is left, and the code
    // below sets that to zero.
    if (recuperaNormalidad > 0) {
        desactivaAvisoLaserFinal();
        recuperaNormalidad -= Time::deltaTime();
        return;
    }
    for (const auto& g : particulasAvisoSalidaLaserFinal)
        if (g) g->transform().setLocalScale(Vector3::zero());
    // Dropping activarLaserFinal also releases the ship: FinalBossMoverNave goes back from its
    // glide to the sway.
    laserDisparado = activarLaserFinal = canyonListo = false;
    temporizadorLaserFinal = 3;
    reactivarArmasFinalBoss();
    contBloqueaDisparo = 1;
    laserAgotado = false;
    apuntadoTorretas(true);
}

void FinalBossLASERFINALController::desactivaAvisoLaserFinal() {
    const float dt = Time::deltaTime();
    for (const auto& ref : particulasAvisoSalidaLaserFinal) {
        GameObject* g = ref.get();
        if (!g) continue;
        Transform& t = g->transform();
        Vector3 s = Vector3::lerp(t.localScale(), Vector3::zero(), dt * 3.0f);
        t.setLocalScale(s.y <= 0 ? Vector3::zero() : s);
    }
}

void FinalBossLASERFINALController::desactivarArmasSecundariasFinalBoss() {
    for (const auto& w : scriptsMaestrosArmasFinalBoss)
        if (w) w->CancelFire();
}

void FinalBossLASERFINALController::reactivarArmasFinalBoss() {
    for (const auto& w : scriptsMaestrosArmasFinalBoss) {
        if (!w) continue;
        apuntadoTorretas(true);
        w->activaDisparos();
    }
}

void FinalBossLASERFINALController::crearInstanciaLaserFinal() {
    // One beam serves the episodes before the last, so an existing one is kept.
    if (intanciaLaserFinal) return;
    creaRayo(templateLaserFinal, "templateLaserFinal");
}

void FinalBossLASERFINALController::crearInstanciaLaserMAX() { creaRayo(templateLaserMAX, "templateLaserMAX"); }

void FinalBossLASERFINALController::creaRayo(const Template* plantilla, const char* nombreCampo) {
    if (!plantilla) {
        Log::missingReference(gameObject().name, nombreCampo);
        return;
    }
    GameObject* salida = salidaLaserFinal.get();
    GameObject* fin = finalLaser.get();
    if (!salida || !fin) {
        Log::missingReference(gameObject().name, "salidaLaserFinal or finalLaser");
        return;
    }
    for (GameObject* punto : {salida, fin}) {
        Vector3 p = punto->transform().position();
        // Both ends are set to the same height so that the beam runs level; x and z stay as they
        // are.
        punto->transform().setPosition({p.x, spawnValuesY, p.z});
    }
    // Parented to the ship, so the beam follows it until FinalBossRipperController::liberaNave
    // detaches it.
    GameObject* rayo = spawnFromPool(*plantilla, salida->transform().position(), plantilla->rotation(), &transform());
    intanciaLaserFinal = rayo;
    // Without a LaserScript the reference is null and the episode still runs its full time, with
    // no beam driven.
    scriptControlLaserFinal = rayo ? rayo->getComponent<LaserScript>() : nullptr;
    if (LaserScript* l = scriptControlLaserFinal.get()) {
        l->firePoint = salida;
        l->endPoint = fin;
    }
}
