#include "game/story/MasterDialogController.h"

#include "game/story/DialogController.h"

void MasterDialogController::onCreate() {
    for (Ref<DialogController>& d : dialogosFase)
        if (DialogController* dialog = d.get()) dialog->setEnabled(true);
}

// Runs before any dialog's first step: a dialog left current by the previous scene must not hold this one up.
void MasterDialogController::onStart() {
    dialogosActivo.reset();
}

void MasterDialogController::DesactivaTodosDialogos() {
    for (Ref<DialogController>& d : dialogosFase)
        if (DialogController* dialog = d.get()) dialog->setEnabled(false);
}
