// The results screen that turns what is left into score.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#define QEL_SHARED_FinalResultsScreenController(X) \
    X(FinalResultsScreenController, bool, primeraVezFinalizadoPrologueNormal, false) \
    X(FinalResultsScreenController, bool, primeraVezFinalizadoPrologueOriginal, false)

class FinalResultsScreenController : public Component {
public:
    QEL_SHARED_FinalResultsScreenController(QEL_DECLARE_SHARED)
};
