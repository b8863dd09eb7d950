#include "game/story/DialogController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// A dialog without boxes, portraits or lines says so once rather than every frame.
void DialogController::muestraDialogo() {
    Log::warningOnce({"Dialog '", gameObject().name, "' has no content yet"});
}
