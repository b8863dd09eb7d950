// The stage script: dialogs of the stage, checkpoints on the stage timer.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

class DialogController;

#define QEL_SHARED_MasterDialogController(X)                                                                           \
    X(MasterDialogController, float, checkpointActual, 0)                                                              \
    X(MasterDialogController, std::string, escenaActual, "QelPScene1")                                                 \
    X(MasterDialogController, int, puntosAlmacenados, 0)                                                               \
    X(MasterDialogController, Ref<DialogController>, dialogosActivo, nullptr)

class MasterDialogController : public Component {
public:
    QEL_SHARED_MasterDialogController(QEL_DECLARE_SHARED)
};
