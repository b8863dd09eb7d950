// The loading scene: loads the destination scene in the background.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_LoadingScreenManager(X) \
    X(LoadingScreenManager, std::string, nombreFaseDestino, "")

class LoadingScreenManager : public Component {
public:
    QEL_SHARED_LoadingScreenManager(QEL_DECLARE_SHARED)
};
