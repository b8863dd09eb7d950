// One dialog box of a scene: who speaks, what, and when.
#pragma once

#include "engine/core/Component.h"

class DialogController : public Component {
public:
    // Advances the dialog by one frame; called each frame by whoever drives a caller-driven dialog.
    void muestraDialogo();
};
