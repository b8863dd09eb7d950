// Flies a landscape player shot sideways a fixed amount per frame.
#pragma once

#include "engine/core/Component.h"

class PlayerLaserShootMovLandscape : public Component {
public:
    float speed = 0;
    float spawnValuesY = 0;
    bool cohetehacialaizquierda = false;

    void onFrame() override;
};
