// Moves the player ship in the landscape stage.
#pragma once

#include "engine/core/Component.h"

class LandscapePlayerController : public Component {
public:
    // Only the flight flags the stage controller sets; the flight itself comes with the landscape stage.
    bool inicioDelJuego = false;
    bool FinalDelJuego = false;
};
