// Templates of the snake stage's small enemies and their shots: they fly in from the right on the play plane (y 0)
// and slide toward the left edge.
#pragma once

#include "engine/scene/Template.h"

extern const Template LEnemy;   // "EnemyShipL": a red dart, quick, one gun
extern const Template LEnemyB;  // "EnemyShipLB": a green twin-pod, slower and tougher
extern const Template ShotEL;   // "ShotEL": their pink bolt, flying left
