// Where the ship lies relative to what it touched, in thirds of that object's scale: the sign of the shove.
#pragma once

#include "engine/core/Math.h"

struct KnockbackSide {
    float hx = 0;
    float hz = 0;
};

// (px, pz) the ship, (ox, oz) the other object's position, (sx, sz) its local scale.
KnockbackSide clasificaLado(float px, float pz, float ox, float oz, float sx, float sz);
