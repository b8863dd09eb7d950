// The landscape ship's weapon.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

class LandscapePlayerShooting;

#define QEL_SHARED_LandscapePlayerShooting(X)                                                                          \
    X(LandscapePlayerShooting, Ref<LandscapePlayerShooting>, instance, nullptr)

class LandscapePlayerShooting : public Component {
public:
    QEL_SHARED_LandscapePlayerShooting(QEL_DECLARE_SHARED)

    bool shootingIsActive = true;
};
