// The settings panel: language, hero look, clearing the save.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_QelSettingsMenuController(X) \
    X(QelSettingsMenuController, bool, ClassicDogSelected, false)

class QelSettingsMenuController : public Component {
public:
    QEL_SHARED_QelSettingsMenuController(QEL_DECLARE_SHARED)
};
