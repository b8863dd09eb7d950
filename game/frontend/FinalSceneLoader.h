// Preloads the loading scene and hands over to it when the fade is black.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_FinalSceneLoader(X) \
    X(FinalSceneLoader, std::string, EscenaCargar, "QelLoadingScreen")

class FinalSceneLoader : public Component {
public:
    QEL_SHARED_FinalSceneLoader(QEL_DECLARE_SHARED)
};
