// Templates of the hero ship.
#pragma once

#include "engine/scene/Template.h"

// Physics layers of the hero ship: the hull makes contacts, the touch pad only catches the finger's ray.
namespace PlayerLayers {
inline constexpr int Ship = 8;
inline constexpr int ShipTouch = 9;
// Keeps the touch pad out of every contact pair (it is there for rays only).
void configure();
} // namespace PlayerLayers

// The portrait hero ship.
extern const Template PlayerShipP;
