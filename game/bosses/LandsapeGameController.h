// Runs the landscape stage that hosts the two snakes.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_LandsapeGameController(X)                                                                           \
    X(LandsapeGameController, float, vidaActualSerpiente, 0)                                                           \
    X(LandsapeGameController, bool, NaveGirada, false)

class LandsapeGameController : public Component {
public:
    QEL_SHARED_LandsapeGameController(QEL_DECLARE_SHARED)
};
