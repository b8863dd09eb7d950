// The reward screen: the lever and the prize it presents.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_QelRewardMenuController(X) \
    X(QelRewardMenuController, std::string, actualRewardSelected, "NewDog")

class QelRewardMenuController : public Component {
public:
    QEL_SHARED_QelRewardMenuController(QEL_DECLARE_SHARED)
};
