// Templates of the pooled effects: flashes, sparks and explosions that burst into particles.
#pragma once

#include "engine/scene/Template.h"

extern const Template FxMuzzle;        // "FX_Muzzle": the player's muzzle flash
extern const Template FxEnemyMuzzle;   // "FX_EnemyMuzzle": an enemy gun's flash
extern const Template FxSpark;         // "FX_Spark": where a shot bursts
extern const Template FxHit;           // "FX_Hit": attached to a hit ship, follows it
extern const Template FxExplosionS;    // "FX_ExplosionS": a small ship blowing up
extern const Template FxExplosionL;    // "FX_ExplosionL": a big ship blowing up
extern const Template FxShipExplosion; // "FX_ShipExplosion": the hero ship blowing up
