/*
 * At start, a non-zero checkpoint time left by the dialog script swaps the music, moves the stage
 * controller on and lifts the hold on the stage. After that the work is polling: each unpaused
 * frame compares shared values with the flag here, then rewrites the controller's spawn wait or
 * steps a dialog. Restoring uses the controller reference, so it is looked up first.
 */
#include "game/story/HistoryModeSnakeStart.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/PauseMenuController.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"

namespace {
bool enMarcha(const DialogController* d) { return d && d->isActiveAndEnabled(); }
} // namespace

void HistoryModeSnakeStart::onStart() {
    scriptLandscapeGamecontroller = getComponent<LandsapeGameController>();
    if (!scriptLandscapeGamecontroller) Log::missingReference("HistoryModeSnakeStart", "LandsapeGameController");
    compruebaCheckpoint();
}

void HistoryModeSnakeStart::compruebaCheckpoint() {
    const float checkpoint = MasterDialogController::checkpointActual;
    if (checkpoint == 0) return;
    if (AudioSource* musica = musicaFase.get()) {
        musica->clip = checkpointAudioClip;
        if (!musica->isPlaying()) musica->play();
    }
    LandsapeGameController* gc = scriptLandscapeGamecontroller.get();
    const MasterDialogController* master = scriptControlCheckpointEscena.get();
    if (gc && master) {
        // Exact comparison can match because the checkpoint is stored as a copy of one of these
        // fields. A value equal to neither moves nothing on, yet the stage still starts.
        if (checkpoint == master->Fase1TiempocheckPoint2)
            gc->compruebaCheckPoint2Fase2();
        else if (checkpoint == master->Fase1TiempocheckPoint1)
            gc->compruebaCheckPointFase2();
    }
    permitirEmpezarEljuego = true;
}

void HistoryModeSnakeStart::permitirEmpezar() { permitirEmpezarEljuego = true; }

void HistoryModeSnakeStart::nopermitasempezar() {
    // Sets the wait once and leaves the flag alone, so a start already allowed is not taken back.
    if (LandsapeGameController* gc = scriptLandscapeGamecontroller.get()) gc->tiempoEsperaSpawnEnemigos = 2;
}

void HistoryModeSnakeStart::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    LandsapeGameController* gc = scriptLandscapeGamecontroller.get();
    if (!gc) return;
    // Written again each unpaused frame, so whatever was counted off the wait is put back until
    // the start is allowed.
    if (!permitirEmpezarEljuego) gc->tiempoEsperaSpawnEnemigos = 2;
    const MasterDialogController* master = scriptControlCheckpointEscena.get();
    if (master) {
        avanzaHerida(gc->serpienteDescansando1, master->Fase1TiempocheckPoint1, scriptdialogoSerpienteDanyada1);
        avanzaHerida(gc->serpienteDescansando2, master->Fase1TiempocheckPoint2, scriptdialogoSerpienteDanyada2);
    }
    DialogController* fin = scriptDialogoFinNivel.get();
    if (LandsapeGameController::vidaActualSerpiente <= 0 && enMarcha(fin)) {
        // The exit waits for the whole line, from its call to its close, and comes 2 s after: the snake's death
        // alone would let the ship go while the line is still on screen.
        gc->tiempoEsperaSpawnEnemigos = 2;
        fin->muestraDialogo();
    }
}

void HistoryModeSnakeStart::avanzaHerida(bool descansando, float checkpoint, const Ref<DialogController>& dialogo) {
    DialogController* d = dialogo.get();
    // Strictly below: for a checkpoint at 79, a stored 0 steps the dialog, while a stored 79 or
    // 197 does not, so a resumed stage skips it.
    if (descansando && MasterDialogController::checkpointActual < checkpoint && enMarcha(d)) d->muestraDialogo();
}
