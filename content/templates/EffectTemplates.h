// Templates of the pooled effects of the enemy side: gun flashes, sparks and explosions that burst into particles.
#pragma once

#include "engine/scene/Template.h"

extern const Template FxEnemyMuzzle;   // "FX_EnemyMuzzle": an enemy gun's flash
extern const Template FxSpark;         // "FX_Spark": where a shot bursts
extern const Template FxHit;           // "FX_Hit": attached to a hit ship, follows it
extern const Template FxExplosionS;    // "FX_ExplosionS": a small ship blowing up
extern const Template FxExplosionL;    // "FX_ExplosionL": a big ship blowing up
