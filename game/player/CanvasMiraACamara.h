// Turns a world-space panel toward the main camera every frame.
#pragma once

#include "engine/core/Component.h"

class CanvasMiraACamara : public Component {
public:
    void onFrame() override;

    void miraAlacamara();
};
