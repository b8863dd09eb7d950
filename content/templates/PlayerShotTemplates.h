// Templates of the hero's shots, and the weapon fitting of the hero ship.
#pragma once

#include "engine/scene/Template.h"

// Portrait shots: level 1, and levels 2 and 3 (several guns).
extern const Template PlayerShotLV1;
extern const Template PlayerShotLV2;
// Landscape shots of levels 1 and 2.
extern const Template PlayerShotLandscapeLV1;
extern const Template PlayerShotLandscapeLV2;

// Guns, weapon, life effects and knockback of the portrait hero ship; called by its template.
void equipPlayerShipWeapons(GameObject& root);
