#include "game/story/DialogController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// A dialog has no boxes, portraits or lines wired to it; say so once instead of every frame.
void DialogController::muestraDialogo() {
    if (reportedEmpty_) return;
    reportedEmpty_ = true;
    Log::warning("Dialog '" + gameObject().name + "' has no content yet");
}
