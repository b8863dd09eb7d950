// Vector looks of the pickups: each a glowing token that names its gift at a glance.
#pragma once

inline constexpr const char* kPickUpNewLifeArt = "PickUpNewLife";
inline constexpr const char* kPickUpHealthArt = "PickUpHealth";
inline constexpr const char* kPickUpHealthFullArt = "PickUpHealthFull";
inline constexpr const char* kPickUpWeaponPowerArt = "PickUpWeaponPower";

void registerPickupArt();
