#include "game/story/MasterDialogController.h"

#include "engine/presentation/Animator.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/persistence/SaveScript.h"
#include "game/story/DialogController.h"

void MasterDialogController::onCreate() {
    for (Ref<DialogController>& d : dialogosFase)
        if (DialogController* dialog = d.get()) dialog->setEnabled(true);
}

// Runs before any dialog's first step: a dialog left current by the previous scene must not hold this one up.
// A stage restored at a checkpoint does not store that checkpoint, or an earlier one, again.
void MasterDialogController::onStart() {
    checkpoint1Activado = Fase1TiempocheckPoint1 <= checkpointActual;
    checkpoint2Activado = Fase1TiempocheckPoint2 <= checkpointActual;
    dialogosActivo.reset();
}

void MasterDialogController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    if (HistoriaPrologueFase1) controladorCheckpointFase1();
}

void MasterDialogController::controladorCheckpointFase1() {
    // Both are checked every frame, so a timer that jumps past both stores the two in order.
    const float t = GameController::contadorTiempoFase;
    if (Fase1TiempocheckPoint1 <= t) almacenaUnaVez(Fase1TiempocheckPoint1, checkpoint1Activado);
    if (Fase1TiempocheckPoint2 <= t) almacenaUnaVez(Fase1TiempocheckPoint2, checkpoint2Activado);
}

void MasterDialogController::activaCheckPoint1FASE2() { almacenaUnaVez(Fase1TiempocheckPoint1, checkpoint1Activado); }

void MasterDialogController::activaCheckPoint2FASE2() { almacenaUnaVez(Fase1TiempocheckPoint2, checkpoint2Activado); }

void MasterDialogController::FinalBossCheckpointActivator() {
    almacenaUnaVez(Fase1TiempocheckPoint1, checkpoint1Activado);
}

void MasterDialogController::almacenaUnaVez(float tiempo, bool& activado) {
    if (activado) return;
    almacenaCheckpoint(tiempo);
    activado = true;
}

void MasterDialogController::almacenaCheckpoint(float tiempo) {
    checkpointActual = tiempo;
    puntosAlmacenados = GameController::puntuacionJugador;
    escenaActual = escenaDeLaFase;
    // A failed write is reported by the save script itself; the checkpoint stays in memory either way.
    if (SaveScript* save = scriptDeGuardado.get()) save->SaveData();
}

void MasterDialogController::DesactivaTodosDialogos() {
    for (Ref<DialogController>& d : dialogosFase)
        if (DialogController* dialog = d.get()) dialog->setEnabled(false);
}

void MasterDialogController::DesactivaDialogoActual() {
    if (DialogController* current = dialogosActivo.get()) {
        // Far past its closing step, so nothing of it shows or sounds again.
        current->contadorDialogo += 80;
        if (Animator* banner = current->animadorIncomingText.get()) banner->setBool("messageIncoming", false);
        if (Animator* box = current->animadorCAJA.get()) box->setBool("muestraDialogo", false);
        if (Animator* villain = current->animadorCAJAVILLANO.get()) villain->setBool("muestraDialogo", false);
    }
    DesactivaTodosDialogos();
}
