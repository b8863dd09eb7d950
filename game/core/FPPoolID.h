// Marks an object handed out by the pool: names the template whose pool it goes back to.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class FPPoolID : public Component {
public:
    const Template* objetoPadre = nullptr;
};
