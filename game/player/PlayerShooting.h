// The portrait ship's weapon.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

class PlayerShooting;

#define QEL_SHARED_PlayerShooting(X) X(PlayerShooting, Ref<PlayerShooting>, instance, nullptr)

class PlayerShooting : public Component {
public:
    QEL_SHARED_PlayerShooting(QEL_DECLARE_SHARED)

    bool shootingIsActive = true;
};
