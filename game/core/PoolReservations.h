// Builds a scene's pools before play, so that a kind's first appearance does not stall a frame and the pools
// that some code needs to exist already (warning arrows) are there.
#pragma once

#include "engine/core/Component.h"

#include <utility>
#include <vector>

class Template;

class PoolReservations : public Component {
public:
    std::vector<std::pair<const Template*, int>> reservas; // template and how many copies to build

    void onStart() override;
};
