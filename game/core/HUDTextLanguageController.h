// Puts HUD texts in the language of the game.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_HUDTextLanguageController(X) \
    X(HUDTextLanguageController, std::string, idiomaDelJuego, "ING")

class HUDTextLanguageController : public Component {
public:
    QEL_SHARED_HUDTextLanguageController(QEL_DECLARE_SHARED)
};
