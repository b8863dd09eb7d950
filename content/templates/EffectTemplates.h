// Templates of the pooled effects: gun flashes, sparks, hit flashes and explosions that burst into particles.
#pragma once

#include "engine/scene/Template.h"

// The enemy side.
extern const Template FxEnemyMuzzle;   // "FX_EnemyMuzzle": an enemy gun's flash
extern const Template FxSpark;         // "FX_Spark": where an enemy shot bursts
extern const Template FxHit;           // "FX_Hit": attached to a hit ship, follows it
extern const Template FxExplosionS;    // "FX_ExplosionS": a small ship blowing up
extern const Template FxExplosionL;    // "FX_ExplosionL": a big ship blowing up
extern const Template FxAsteroidDust;  // "FX_AsteroidDust": an asteroid breaking into grit
extern const Template FxMeteorBurst;   // "FX_MeteorBurst": a meteor bursting into molten droplets
extern const Template FxTurretExplosion; // "FX_TurretExplosion": a boss turret blown off its hull
extern const Template FxBossFinal;       // "FX_BossFinal": the final boss blowing up

// The hero's side.
extern const Template MuzzleFlashFX;    // "FX_PlayerMuzzle": where a shot leaves the gun
extern const Template ShotSparkFX;      // "FX_PlayerSpark": where a player shot bursts
extern const Template ShipHitFX;        // "FX_PlayerHit": on the hero ship when it is hit (follows the ship)
extern const Template ShipExplosionFX;  // "FX_PlayerShipExplosion": the hero ship blowing up
extern const Template PowerUpFX;        // "FX_PlayerPowerUp": on the hero ship when it heals or powers up
extern const Template HealFX;           // "FX_Heal": on the hero ship or a wingman when it is repaired
