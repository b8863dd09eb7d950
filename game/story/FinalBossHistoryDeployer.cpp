/*
 * Runs the final fight by watching the boss's phase and health each frame, advancing the dialogs
 * that fit, and rewriting the boss's timers while the story holds it. Scene events lift a hold by
 * setting permission flags, after which retieneCombate stops rewriting that timer. onCreate picks
 * the boss version and takes its controllers, which the later steps work through. Once the boss is
 * gone or inactive, the frame does nothing but count down to the ending, which grants the reward,
 * clears the save and starts the win scene change.
 */
#include "game/story/FinalBossHistoryDeployer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/bosses/FinalBossLASERFINALController.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/QelRewardMenuController.h"
#include "game/persistence/SaveScript.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"

namespace {
// One step of a dialog that a caller drives, while it is still active and enabled.
void avanza(DialogController* d) {
    if (d && d->isActiveAndEnabled()) d->muestraDialogo();
}
} // namespace

void FinalBossHistoryDeployer::onCreate() {
    // Both versions wait inactive in the scene: the complete ship on a fresh start, the phase-2 ship after the
    // phase-change checkpoint, when the level music has already faded out.
    const bool restaurado = MasterDialogController::checkpointActual != 0;
    GameObject* completo = templateJEFECOMPLETO.get();
    GameObject* fase2 = templateJEFEFASE2.get();
    if (restaurado) {
        // Sources start on their enable, which comes after every creation of the load: the level music is kept
        // from starting as well as stopped.
        if (AudioSource* music = altavozMusicaNivel.get()) {
            music->playOnEnable = false;
            music->stop();
        }
        if (completo) completo->setActive(false);
        if (fase2) fase2->setActive(true);
        ActualBoss = fase2;
    } else {
        if (completo) completo->setActive(true);
        if (fase2) fase2->setActive(false);
        ActualBoss = completo;
    }
    // Both controllers come from the version just chosen, so the rest of the class need not know
    // which ship is in play.
    if (GameObject* boss = ActualBoss.get()) {
        scriptControlFinalBoss = boss->getComponent<FinalBossRipperController>();
        scriptControlLaserFinal = boss->getComponent<FinalBossLASERFINALController>();
    } else {
        Log::missingReference(gameObject().name, restaurado ? "templateJEFEFASE2" : "templateJEFECOMPLETO");
    }
}

void FinalBossHistoryDeployer::onStart() {
    // Stored before the phase change fades the music, so that activaMusicaBatallaFinal can bring
    // back the configured volume.
    if (AudioSource* music = altavozMusicaNivel.get()) volumenOriginalMusica = music->volume;
}

void FinalBossHistoryDeployer::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    // Pooled, deactivated or destroyed: in each case the boss has left the fight.
    GameObject* boss = ActualBoss.get();
    // The reset is lasting: nothing here fills the reference again after onCreate, so a boss
    // switched back on later would not resume the fight steps.
    if (!boss || !boss->activeInHierarchy()) scriptControlFinalBoss.reset();
    FinalBossRipperController* ripper = scriptControlFinalBoss.get();
    if (!ripper) {
        ActivaFinalDelJuego();
        return;
    }
    // Turrets are counted in retieneCombate, the last step, so a newly broken one affects its
    // dialog from the next frame on.
    muestraDialogoPostDestruccioNTorreta();
    activaDialogosFinal();
    activaDialogoCambioFase();
    activaDialogoLASERFINAL();
    retieneCombate(*ripper);
}

// A hold works by writing the same timer value every frame, so it ends when the writing stops, not
// through a call to the boss. The last two branches take in phase 1 with no health left as well as
// phase 2 with health remaining, so a fight restored at phase 2 is held here too until
// permitirFase2 is set.
void FinalBossHistoryDeployer::retieneCombate(FinalBossRipperController& boss) {
    if (boss.FaseActualRipperFinalBoss == 2 && boss.VidaRipperFase2 <= 0) {
        if (!permitirFinalJuego) boss.contFinJuego = 1;
    } else if (boss.FaseActualRipperFinalBoss == 1 && boss.VidaRipperFase1 > 0) {
        sistemaDialogoTorretas();
        if (!permitirEmpezarEljuego) boss.contInicioFase1 = 1.5f;
    } else if (permitirFase2) {
        activaMusicaBatallaFinal();
    } else {
        // Fades by one unit of volume per second, so music at 0.8 needs about 0.8 seconds to reach
        // silence.
        if (AudioSource* music = altavozMusicaNivel.get()) music->setVolume(music->volume - Time::deltaTime());
        // Once activaTorreta is set the timer is held at 0.5 instead of 2, and the checkpoint is
        // no longer requested each frame.
        if (activaTorreta) {
            boss.contInicioFase2 = 0.5f;
        } else {
            if (MasterDialogController* script = scriptControlCheckpoint.get()) script->FinalBossCheckpointActivator();
            boss.contInicioFase2 = 2;
        }
    }
}

// The dialogs open at one, three and five broken turrets. The tests are independent, so at five
// all three are advanced; a list shorter than three yields null, which avanza ignores.
void FinalBossHistoryDeployer::muestraDialogoPostDestruccioNTorreta() {
    auto dialogo = [this](size_t i) {
        return i < scriptsDialogosTorretaRota.size() ? scriptsDialogosTorretaRota[i].get() : nullptr;
    };
    if (numeroTorretasRotas >= 1) avanza(dialogo(0));
    if (numeroTorretasRotas >= 3) avanza(dialogo(1));
    if (numeroTorretasRotas > 4) avanza(dialogo(2));
}

// Acts in the same state in which retieneCombate holds contFinJuego: phase 2 with no health left.
void FinalBossHistoryDeployer::activaDialogosFinal() {
    FinalBossRipperController* boss = scriptControlFinalBoss.get();
    DialogController* d = scriptDialogoFinal1.get();
    if (!boss || boss->FaseActualRipperFinalBoss != 2 || boss->VidaRipperFase2 > 0) return;
    if (!d || !d->isActiveAndEnabled()) return;
    // The stage timer stays at 0 until the first line has been said, so no timed dialog cuts in.
    if (d->contadorDialogo < d->duracionInconmingText + d->duracionMensaje) GameController::reseteaContadorDialogo();
    d->muestraDialogo();
}

void FinalBossHistoryDeployer::activaDialogoCambioFase() {
    FinalBossRipperController* boss = scriptControlFinalBoss.get();
    if (boss && boss->FaseActualRipperFinalBoss == 1 && boss->VidaRipperFase1 <= 0) avanza(scriptDialogoCambioFase.get());
}

// The three flags are tested separately, so dialogs of several shots can advance in the same
// frame.
void FinalBossHistoryDeployer::activaDialogoLASERFINAL() {
    const FinalBossLASERFINALController* laser = scriptControlLaserFinal.get();
    if (!laser) return;
    if (laser->DisparoDeLaser1Lanzado) avanza(scriptDialogoLANZARLASER1.get());
    if (laser->DisparoDeLaser2Lanzado) avanza(scriptDialogoLANZARLASER2.get());
    if (laser->DisparoDeLaserMAXLanzado) avanza(scriptDialogoLANZARLASERMAX.get());
}

// Counts each turret once, with its flag as the latch. An empty reference counts as broken just
// like an inactive object. Two turrets lost in one frame raise the count by two, for example from
// 2 to 4, which is why the dialog tests use thresholds rather than exact counts.
void FinalBossHistoryDeployer::sistemaDialogoTorretas() {
    struct Torreta {
        // References, so that marking a turret in the loop changes the member flag and not a copy.
        Ref<GameObject>& objeto;
        bool& contada;
    };
    Torreta torretas[] = {{scriptTorretasFinalBoss1, torreta1Destruida}, {scriptTorretasFinalBoss2, torreta2Destruida},
                          {scriptTorretasFinalBoss3, torreta3Destruida}, {scriptTorretasFinalBoss4, torreta4Destruida},
                          {scriptTorretasFinalBoss5, torreta5Destruida}, {scriptTorretasFinalBoss6, torreta6Destruida}};
    for (Torreta& t : torretas) {
        const GameObject* g = t.objeto.get();
        if (t.contada || (g && g->activeInHierarchy())) continue;
        t.contada = true;
        ++numeroTorretasRotas;
    }
}

// Runs every frame once phase 2 is allowed, so the clip is changed only when it differs and
// started only when silent; otherwise the track would keep restarting. After a checkpoint restart
// this is also what starts the music, since onCreate stopped it.
void FinalBossHistoryDeployer::activaMusicaBatallaFinal() {
    AudioSource* music = altavozMusicaNivel.get();
    if (!music) return;
    music->setVolume(volumenOriginalMusica);
    if (music->clip != musicaFase2) music->clip = musicaFase2;
    if (!music->isPlaying()) music->play();
}

// Waits contadorFinalJuego seconds after the boss is gone. If the fade already belongs to an
// ending, it leaves without a reward and without touching the save.
void FinalBossHistoryDeployer::ActivaFinalDelJuego() {
    contadorFinalJuego -= Time::deltaTime();
    if (contadorFinalJuego > 0 || finalIniciado_) return;
    ChangeScene* win = scriptCambioDeEscenaWin.get();
    FadeScene* fade = win ? win->scriptFadeFinal.get() : nullptr;
    if (fade && fade->finDelJuego) return;
    // Set before the work below, so the reward, the clearing of the save and the scene change are
    // attempted once, even when a reference is missing.
    finalIniciado_ = true;
    if (SaveScript* save = scriptDeGuardado.get())
        concedePremio(*save);
    else
        Log::errorOnce("FinalBossHistoryDeployer: no save script (scriptDeGuardado); the mission ends without its "
                       "reward and the saved game is kept");
    if (!win) {
        Log::missingReference(gameObject().name, "scriptCambioDeEscenaWin");
        return;
    }
    if (fade) fade->doblevelocidad = false;
    win->activaFinDelJuego();
}

// Each flag is raised together with its reward. With both already set, actualRewardSelected keeps
// its value and only the save is cleared.
void FinalBossHistoryDeployer::concedePremio(SaveScript& save) {
    using Results = FinalResultsScreenController;
    if (QelNewGameMenuController::dificultadActual == "Original" && !Results::primeraVezFinalizadoPrologueOriginal) {
        Results::primeraVezFinalizadoPrologueOriginal = true;
        QelRewardMenuController::actualRewardSelected = "ClassicDog";
    } else if (!Results::primeraVezFinalizadoPrologueNormal) {
        Results::primeraVezFinalizadoPrologueNormal = true;
        QelRewardMenuController::actualRewardSelected = "NewDog";
    }
    // A failed write is reported by the save script; the run goes on to the ending either way.
    save.ClearSavedData();
}

// The first flag releases this fight's phase 1 timer; aperturaVista is shared and outlives this
// object, so a retry can tell that the opening was seen.
void FinalBossHistoryDeployer::permitirEmpezar() {
    permitirEmpezarEljuego = true;
    aperturaVista = true;
}

void FinalBossHistoryDeployer::nopermitasempezar() {
    if (FinalBossRipperController* boss = scriptControlFinalBoss.get()) boss->contInicioFase1 = 1.5f;
}

// The permission is given even when the dialog is missing, so the fight cannot stay held for lack
// of it. From the next pass retieneCombate plays the battle music instead of writing
// contInicioFase2.
void FinalBossHistoryDeployer::permitirEmpezarFase2() {
    if (DialogController* d = scriptDialogoCambioFase.get()) d->contadorDialogo += 20;
    permitirFase2 = true;
}

void FinalBossHistoryDeployer::nopermitasFase2() {
    if (FinalBossRipperController* boss = scriptControlFinalBoss.get()) boss->contInicioFase2 = 2;
}

void FinalBossHistoryDeployer::permitirActivarTorretaFINAL() { activaTorreta = true; }

// Writes the timer once. While neither activaTorreta nor permitirFase2 is set, the next
// phase-change frame puts it back to 2, so permitirActivarTorretaFINAL is the call that lasts.
void FinalBossHistoryDeployer::activaTorretaFinal() {
    if (FinalBossRipperController* boss = scriptControlFinalBoss.get()) boss->contInicioFase2 = 0.5f;
}

// Stops retieneCombate from setting contFinJuego back to 1 each frame.
void FinalBossHistoryDeployer::permitirFinalDelJuego() {
    if (DialogController* d = scriptDialogoFinal3.get()) d->contadorDialogo += 20;
    permitirFinalJuego = true;
}

void FinalBossHistoryDeployer::nopermitirFinalDelJuego() {
    if (FinalBossRipperController* boss = scriptControlFinalBoss.get()) boss->contFinJuego = 1;
}

void FinalBossHistoryDeployer::DesbloqueaDisparo() {
    if (FinalBossLASERFINALController* laser = scriptControlLaserFinal.get()) laser->contBloqueaDisparo = -1;
}
