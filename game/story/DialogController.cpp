#include "game/story/DialogController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// The boxes and portraits of a dialog are not wired yet; say so once instead of every frame.
void DialogController::muestraDialogo() {
    dialogoActivado = true;
    if (reportedEmpty_) return;
    reportedEmpty_ = true;
    Log::warning("Dialog '" + gameObject().name + "' has no content yet");
}
