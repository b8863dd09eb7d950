// The main menu panel that shows and resumes the saved game.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_SavedGameStatsController(X) \
    X(SavedGameStatsController, bool, RewardScreenPrologueCompletadoNORMAL, false) \
    X(SavedGameStatsController, bool, RewardScreenPrologueCompletadoORIGINAL, false)

class SavedGameStatsController : public Component {
public:
    QEL_SHARED_SavedGameStatsController(QEL_DECLARE_SHARED)
};
