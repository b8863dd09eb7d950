// Templates of the hero's shots and of the effects around the hero ship: flashes, sparks, explosion, healing.
#pragma once

#include "engine/scene/Template.h"

// Portrait shots: level 1, and levels 2 and 3 (several guns).
extern const Template PlayerShotLV1;
extern const Template PlayerShotLV2;
// Landscape shots of levels 1 and 2.
extern const Template PlayerShotLandscapeLV1;
extern const Template PlayerShotLandscapeLV2;

// Effects, each pooled and self-expiring.
extern const Template MuzzleFlashFX;    // where a shot leaves the gun
extern const Template ShotSparkFX;      // where a player shot bursts
extern const Template ShipHitFX;        // on the hero ship when it is hit (follows the ship)
extern const Template ShipExplosionFX;  // the hero ship blowing up
extern const Template PowerUpFX;        // on the hero ship when it heals or powers up

// Guns, weapon, life effects and knockback of the portrait hero ship; called by its template.
void equipPlayerShipWeapons(GameObject& root);
