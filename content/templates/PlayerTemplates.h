// Templates of the hero ship.
#pragma once

#include "engine/scene/Template.h"

// Physics layers of the hero ship: the hull makes contacts, the touch pad only catches the finger's ray.
// The portrait hero ship.
extern const Template PlayerShipP;
// The landscape hero ship of the snake stage.
extern const Template PlayerShipL;
