// The new-game panel: mission and difficulty choice.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_QelNewGameMenuController(X) \
    X(QelNewGameMenuController, std::string, missionActual, "Prologue") \
    X(QelNewGameMenuController, std::string, dificultadActual, "Normal") \
    X(QelNewGameMenuController, std::string, tempMissionActual, "") \
    X(QelNewGameMenuController, std::string, tempDificultadActual, "")

class QelNewGameMenuController : public Component {
public:
    QEL_SHARED_QelNewGameMenuController(QEL_DECLARE_SHARED)
};
