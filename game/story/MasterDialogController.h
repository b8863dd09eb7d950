// The stage script: switches the stage's dialogs on, stores checkpoints and saves them, and can stop the dialogs.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#include <string>
#include <vector>

class DialogController;
class SaveScript;

#define QEL_SHARED_MasterDialogController(X)                                                                           \
    X(MasterDialogController, float, checkpointActual, 0)                                                              \
    X(MasterDialogController, std::string, escenaActual, "QelPScene1")                                                 \
    X(MasterDialogController, int, puntosAlmacenados, 0)                                                               \
    X(MasterDialogController, Ref<DialogController>, dialogosActivo, nullptr)

class MasterDialogController : public Component {
public:
    QEL_SHARED_MasterDialogController(QEL_DECLARE_SHARED)

    std::vector<Ref<DialogController>> dialogosFase;
    bool HistoriaPrologueFase1 = false;
    float Fase1TiempocheckPoint1 = 79;
    bool checkpoint1Activado = false;
    float Fase1TiempocheckPoint2 = 197;
    bool checkpoint2Activado = false;
    // Empty: checkpoints are kept in the shared values only.
    Ref<SaveScript> scriptDeGuardado;
    // The stage scene a checkpoint stores in escenaActual; the scene that holds this script sets it.
    std::string escenaDeLaFase;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Stage 1: stores each checkpoint once, when the stage timer reaches it.
    void controladorCheckpointFase1();
    // Stage 2: each stores its checkpoint once, in either order; reached from scene events.
    void activaCheckPoint1FASE2();
    void activaCheckPoint2FASE2();
    // Stage 3: stores checkpoint 1 once, however many frames the boss's phase change calls it.
    void FinalBossCheckpointActivator();
    // Disables every listed dialog.
    void DesactivaTodosDialogos();
    // Cuts the current dialog short, hides its banner and boxes, then disables every listed dialog. With no current
    // dialog there is nothing to cut short, and only the listed dialogs are disabled.
    void DesactivaDialogoActual();

private:
    // Stores the checkpoint at stage time `tiempo` and saves the game when a save script is wired.
    void almacenaCheckpoint(float tiempo);
    // Stores the checkpoint at `tiempo` unless `activado` says it already was, and marks it.
    void almacenaUnaVez(float tiempo, bool& activado);
};
