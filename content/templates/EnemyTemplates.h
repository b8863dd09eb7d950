// Templates of the portrait enemy ships and their shots.
#pragma once

#include "engine/scene/Template.h"

// Ships, from the lightest to the heaviest.
extern const Template EnemyShipA;   // "EnemyShipA": a red dart, wide slow swing, one gun
extern const Template EnemyShipB;   // "EnemyShipB": a green twin-pod, two staggered guns
extern const Template EnemyShipC;   // "EnemyShipC": a violet weaver, fast tight zigzag, needle gun
extern const Template EnemyShipD;   // "EnemyShipD": an amber striker, straight descent, double-tap cannon
extern const Template SpecialTank;  // "SpecialTank": an armoured gunship with three heavy guns

// Shots.
extern const Template ShotE;        // "ShotE": pink orb
extern const Template ShotEHeavy;   // "ShotEHeavy": big slow orange orb
extern const Template ShotENeedle;  // "ShotENeedle": fast yellow needle
