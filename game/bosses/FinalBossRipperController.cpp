/*
 * Drives the boss fight from one frame step, as a chain of countdowns. The ship arrives with the
 * player's weapon off; at its station the reticles appear, then the bar and the guns. Phase 1 life
 * comes from the turrets, and once it is gone CambioFase2 runs every frame until its countdown
 * flips the phase. Phase 2 life running out leads the same way through MuerteDefinitiva to
 * retiraNave, which destroys, resets or pools the ship. The score and the weapon are given back in
 * onReturn or onDestroy.
 */
#include "game/bosses/FinalBossRipperController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Widgets.h"
#include "game/bosses/FinalBossGiraTorretas.h"
#include "game/bosses/FinalBossLASERFINALController.h"
#include "game/bosses/FinalBossMoverNave.h"
#include "game/bosses/FinalBossTurretLifeController.h"
#include "game/bosses/FinalBossWeaponController.h"
#include "game/bosses/LaserScript.h"
#include "game/bosses/RipperShipCollisionController.h"
#include "game/core/FPPoolID.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/DestroyByTime.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/PlayerShooting.h"

namespace {
constexpr const char* kTagJefe = "EnemyRipperFinalBoss";
constexpr int kPuntosJefe = 10000;

void armaJugador(bool activa) {
    if (PlayerShooting* p = PlayerShooting::instance.get()) p->shootingIsActive = activa;
}

// Callers repeat this every frame while the life is low, so an effect already on is left alone.
void enciende(const Ref<GameObject>& efecto) {
    if (GameObject* g = efecto.get(); g && !g->activeSelf()) g->setActive(true);
}
void apaga(const Ref<GameObject>& efecto) {
    if (GameObject* g = efecto.get()) g->setActive(false);
}
} // namespace

void FinalBossRipperController::onStart() { preparaJefe(false); }
void FinalBossRipperController::onHandOut() { preparaJefe(true); }

// Called with true when the ship is reused, which also passes the hand-out on to the turrets and
// collision parts below it. The phase 1 life is the sum of the listed turrets' energy, so two
// turrets of 30 make a bar of 60.
void FinalBossRipperController::preparaJefe(bool entregado) {
    if (FinalBossTurretLifeController* f = scriptVidaFinal.get()) f->enemyHealth = VidaRipperFase2;
    FaseActualRipperFinalBoss = 1;
    VidaRipperFase1 = 0;
    puntosdemiramostrados = false;
    retirada_ = false;
    scriptMovimientoNave = getComponent<FinalBossMoverNave>();
    for (const auto& t : arrayVidaTorretas)
        if (t) VidaRipperFase1 += t->enemyHealth;
    // A ship reset while switched off (its end in a scene that keeps it) is not arriving: the field and the
    // player's weapon are left as its end set them.
    const bool llega = gameObject().activeInHierarchy();
    if (llega) GameController::FinalBossDeployed = true;
    if (Slider* barra = GameController::FinalBossSlider.get(); barra && FaseActualRipperFinalBoss == 1) {
        barra->setMaxValue(VidaRipperFase1);
        animadorSliderBoss = barra->getComponent<Animator>();
    }
    if (llega) armaJugador(false);
    apaga(particulasFuegoNave1);
    apaga(particulasFuegoNave2);
    apaga(particulasFuegoNave3);
    apaga(particulasFuegoNave4);
    if (!entregado) return;
    gameObject().forEachComponentInChildren<FinalBossTurretLifeController>(
        [](FinalBossTurretLifeController& t) { t.onHandOut(); });
    gameObject().forEachComponentInChildren<RipperShipCollisionController>(
        [](RipperShipCollisionController& c) { c.onHandOut(); });
}

bool FinalBossRipperController::CompruebaTodaTorretasKO() const {
    for (const auto& t : arrayVidaTorretas)
        if (t && t->gameObject().activeInHierarchy()) return false;
    return true;
}

void FinalBossRipperController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    // Without a player in the scene the whole fight stands still, countdowns included.
    if (!Runtime::get().findWithTag("Player")) return;
    // Forces the life below zero once no turret is left, whatever the running total says, so the
    // phase change in the step after next is sure to start.
    if (FaseActualRipperFinalBoss == 1 && CompruebaTodaTorretasKO()) VidaRipperFase1 = -10;
    desactivarAnimadorBarraBoss();
    ControlaVidaExplosionesFase1();
    // The ship may have left play in the step above.
    if (!gameObject().alive() || !gameObject().activeInHierarchy()) return;
    controlaComportamientoBoss();
}

// Once the bar has caught up with the life, its animator stops so that the life alone drives it. Only a bar
// already shown in full is stopped: one frozen before that (a turret hit while the boss arms) would never appear.
void FinalBossRipperController::desactivarAnimadorBarraBoss() {
    Animator* a = animadorSliderBoss.get();
    Slider* barra = GameController::FinalBossSlider.get();
    if (!a || !barra || !a->isActiveAndEnabled()) return;
    if (!a->getBool("activateBossBar") || a->getCurrentAnimatorStateInfo().normalizedTime < 1) return;
    if (barra->value() >= VidaRipperFase1) a->setEnabled(false);
}

void FinalBossRipperController::ControlaVidaExplosionesFase1() {
    Slider* barra = GameController::FinalBossSlider.get();
    // The phase change and the death are both reached from here, so neither happens without a bar.
    if (!barra) return;
    // The bar glides to the life instead of jumping: at dt 0.02 it covers a fifth of the gap, so
    // 60 toward 40 shows 56.
    barra->setValue(Mathf::lerp(barra->value(), vidaFaseActual(), Time::deltaTime() * 10.0f));
    const float maximo = barra->maxValue;
    if (FaseActualRipperFinalBoss == 1) {
        // With a maximum of 60 the first fire lights below 40 and the second below 20.
        if (VidaRipperFase1 < maximo / 1.5f) enciende(particulasFuegoNave1);
        if (VidaRipperFase1 < maximo / 3.0f) enciende(particulasFuegoNave2);
        if (VidaRipperFase1 <= 0) CambioFase2();
    }
    // A separate test, not an else: the frame that flips the phase carries on here. The maximum is
    // read from the bar again because CambioFase2 changes it; at 50 the fires light below about
    // 33.3 and 16.7.
    if (FaseActualRipperFinalBoss == 2) {
        if (VidaRipperFase2 < barra->maxValue / 1.5f) enciende(particulasFuegoNave3);
        if (VidaRipperFase2 < barra->maxValue / 3.0f) enciende(particulasFuegoNave4);
        if (VidaRipperFase2 <= 0) {
            // Aim and guns stop as soon as the life is gone, while the death itself still waits
            // for its position and countdown.
            if (FinalBossGiraTorretas* giro = scriptGiroTorretaFinal.get()) giro->setEnabled(false);
            for (const auto& w : arrayArmasTorretaFINAL)
                if (w) w->CancelFire();
            enciende(particulasFuegoFINAL);
            MuerteDefinitiva();
        }
    }
}

void FinalBossRipperController::controlaComportamientoBoss() {
    controlaInicioFuegoFase1();
    FinalBossMoverNave* mover = scriptMovimientoNave.get();
    if (!mover || puntosdemiramostrados) return;
    // The ship must come within 0.25 of its final z before the countdown starts to run.
    if (transform().position().z >= mover->posicionFinalZ + 0.25f) return;
    contInicioFase1 -= Time::deltaTime();
    if (contInicioFase1 > 0) return;
    // The weapon comes back only through a listed reticle.
    for (const auto& mira : arrayPuntosdeMiraTorretas) {
        if (!mira) continue;
        mira->enfocado = true;
        armaJugador(true);
    }
    // The listed turrets get the boss tag only now, together with the reticles; the final turret
    // waits for CambioFase2.
    for (const auto& t : arrayVidaTorretas)
        if (t) t->gameObject().tag = kTagJefe;
    puntosdemiramostrados = true;
}

void FinalBossRipperController::controlaInicioFuegoFase1() {
    // Waits for the arrival countdown to run out, then counts its own. With the defaults, the guns
    // open about 2.5 seconds after the ship reaches its station. The flag makes this happen once.
    if (contInicioFase1 > 0 || fuegoactivado) return;
    contIniciarFuego -= Time::deltaTime();
    if (contIniciarFuego > 0) return;
    muestraBarraVidaBoss();
    for (const auto& w : arrayArmasTorretas)
        if (w) w->activaDisparos();
    fuegoactivado = true;
}

void FinalBossRipperController::muestraBarraVidaBoss() {
    // desactivarAnimadorBarraBoss waits for this flag before it stops the animator.
    if (Animator* a = animadorSliderBoss.get(); a && !a->getBool("activateBossBar"))
        a->setBool("activateBossBar", true);
}

// The station test of the phase change and the death. Its first bound is the station's z, not its x: the ship
// goes on wherever it is right of that line or left of the middle.
bool FinalBossRipperController::enEstacionX() const {
    FinalBossMoverNave* mover = scriptMovimientoNave.get();
    if (!mover) return false;
    const float x = transform().position().x;
    return x > mover->posicionFinalZ - 0.25f || x < mover->posicionFinalX + 0.25f;
}

void FinalBossRipperController::CambioFase2() {
    if (contInicioFase2 > 0 && FaseActualRipperFinalBoss == 1) armaJugador(false);
    if (!enEstacionX()) return;
    contInicioFase2 -= Time::deltaTime();
    if (contInicioFase2 <= 0) {
        for (const auto& w : arrayArmasTorretaFINAL)
            if (w) w->activaDisparos();
        armaJugador(true);
        if (FinalBossTurretLifeController* f = scriptVidaFinal.get()) f->gameObject().tag = kTagJefe;
        // From here vidaFaseActual gives the phase 2 life, so the bar climbs toward it.
        FaseActualRipperFinalBoss = 2;
        // A beam already held is not made twice; onReturn clears the handle so that the next fight
        // can make its own.
        if (FinalBossLASERFINALController* laser = scriptLaserFinal.get(); laser && !laser->intanciaLaserFinal)
            laser->crearInstanciaLaserFinal();
    } else if (contInicioFase2 < 1.75f) {
        if (Animator* a = animadorTorretaFinal.get()) a->setBool("activarTorreta", true);
        if (Slider* barra = GameController::FinalBossSlider.get()) barra->setMaxValue(VidaRipperFase2);
    }
}

void FinalBossRipperController::MuerteDefinitiva() {
    if (contFinJuego > 0 && FaseActualRipperFinalBoss == 2) armaJugador(false);
    if (!enEstacionX()) return;
    contFinJuego -= Time::deltaTime();
    if (contFinJuego > 0) return;
    // The animator was stopped once the bar was full, so it must be switched on again or the bar
    // would not react to the cleared flag.
    if (Animator* a = animadorSliderBoss.get(); a && a->getBool("activateBossBar")) {
        a->setBool("activateBossBar", false);
        a->setEnabled(true);
    }
    // Spawned before retiraNave, while the ship is still in place to give the position.
    if (templateExplosionFINAL) {
        const Vector3 donde =
            posicionExplosionFINAL ? posicionExplosionFINAL->transform().position() : transform().position();
        spawnFromPool(*templateExplosionFINAL, donde, templateExplosionFINAL->rotation());
    }
    retiraNave();
}

void FinalBossRipperController::retiraNave() {
    // Set before any exit, because onDestroy pays the reward only when it finds this flag.
    retirada_ = true;
    if (!Pool::present()) {
        GameController::FinalBossDeployed = false;
        destroy(gameObject());
        return;
    }
    if (especialEnemyFP) {
        // Switching off comes first: preparaJefe then sees an inactive ship and neither marks the
        // boss as deployed nor takes the weapon that onReturn has just given back. It also clears
        // retirada_, so a later unload of the scene pays nothing.
        gameObject().setActive(false);
        onReturn();
        preparaJefe(true);
        liberaNave();
        return;
    }
    // The beams are let go before the ship is pooled, so they do not go with it.
    liberaNave();
    returnToPool(gameObject());
}

void FinalBossRipperController::liberaNave() {
    GameController::FinalBossDeployed = false;
    // Each beam leaves the ship as it is met; the walk goes on with the next.
    gameObject().forEachComponentInChildren<LaserScript>(
        [](LaserScript& l) {
            GameObject& rayo = l.gameObject();
            rayo.transform().setParent(nullptr, true);
            // A beam that belongs to a pool goes back to it; one that does not is only detached.
            if (auto* id = rayo.getComponent<FPPoolID>(); id && id->objetoPadre) returnToPool(rayo);
        },
        true);
}

void FinalBossRipperController::onReturn() {
    // A handle left set would keep CambioFase2 from creating a beam the next time this ship is
    // used.
    if (FinalBossLASERFINALController* laser = scriptLaserFinal.get()) laser->intanciaLaserFinal = nullptr;
    DestroyByTime::releaseAttachedEffects(gameObject());
    gameObject().forEachComponentInChildren<FinalBossWeaponController>(
        [](FinalBossWeaponController& w) { w.CancelFire(); }, true);
    // The sum stops at the integer limit instead of wrapping to a negative score.
    GameController::puntuacionJugador = Mathf::addSaturated(GameController::puntuacionJugador, kPuntosJefe);
    // Undoes the disarming done while the death was counting down.
    armaJugador(true);
}

void FinalBossRipperController::onDestroy() {
    // Only a ship that died in a scene without pools is rewarded here; unloading the scene rewards nothing.
    if (!retirada_ || PoolManager::instance()) return;
    GameController::puntuacionJugador = Mathf::addSaturated(GameController::puntuacionJugador, kPuntosJefe);
    armaJugador(true);
}
