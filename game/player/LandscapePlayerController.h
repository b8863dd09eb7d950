// The landscape ship's controller: holds the entry and exit flight flags the stage controller sets.
#pragma once

#include "engine/core/Component.h"

class LandscapePlayerController : public Component {
public:
    bool inicioDelJuego = false;
    bool FinalDelJuego = false;
    bool JefeFinalEliminado = false;
    float inicioFinCurrentTime = 0;
};
