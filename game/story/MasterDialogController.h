// The stage script: switches the stage's dialogs on and clears the current dialog when a stage starts.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#include <vector>

class DialogController;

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

    void onCreate() override;
    void onStart() override;

    // Disables every listed dialog.
    void DesactivaTodosDialogos();
};
