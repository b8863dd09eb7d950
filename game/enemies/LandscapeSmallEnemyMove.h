// Slides a landscape enemy sideways by a fixed amount per frame at the play height.
#pragma once

#include "engine/core/Component.h"

class LandscapeSmallEnemyMove : public Component {
public:
    float speed = 0;
    float spawnValuesY = 0;

    void onFrame() override;

    void MoverTemplate();
};
