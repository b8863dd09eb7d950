// The stage pause menu.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_PauseMenuController(X) \
    X(PauseMenuController, bool, pauseMenuEnabled, false)

class PauseMenuController : public Component {
public:
    QEL_SHARED_PauseMenuController(QEL_DECLARE_SHARED)
};
