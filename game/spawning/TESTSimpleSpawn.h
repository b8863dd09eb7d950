// Developer check of the pool: a GUI button alternately hands out three copies and gives them back.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

#include <array>

class TESTSimpleSpawn : public Component {
public:
    const Template* templateObject = nullptr;

    void onGUI() override;

private:
    std::array<Ref<GameObject>, 3> copias_;
    bool fuera_ = false;
};
