// Templates of the pickups that destroyed enemies drop and wingmen give. Their order in a stage's list matters:
// index 3 is the weapon power-up; "Original" never drops indexes 1 and 2.
#pragma once

#include "engine/scene/Template.h"

extern const Template PickUpNewLife;      // "PickUp_NewLife": an extra life
extern const Template PickUpHealth;       // "PickUp_Health": repairs 1
extern const Template PickUpHealthFull;   // "PickUp_HealthFull": repairs fully
extern const Template PickUpWeaponPower;  // "PickUp_WeaponPower": one more weapon level

// The same four for the landscape stage, drifting left on the play plane.
extern const Template PickUpLNewLife;      // "PickUpL_NewLife"
extern const Template PickUpLHealth;       // "PickUpL_Health"
extern const Template PickUpLHealthFull;   // "PickUpL_HealthFull"
extern const Template PickUpLWeaponPower;  // "PickUpL_WeaponPower"
