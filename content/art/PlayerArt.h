// The hero ship's vector look.
#pragma once

// Art name of the hero ship (nose toward local -z: ship roots are turned to yaw 180).
inline constexpr const char* kPlayerShipArt = "PlayerShipDOG";

void registerPlayerArt();
