// Templates of the snake fight: the poison spit and the dust of the hole the snake breaks through its wall.
#pragma once

#include "engine/scene/Template.h"

extern const Template ShotPoison;   // "ShotPoison": a glob of venom aimed where the ship was
extern const Template FxSnakeHole;  // "FX_SnakeHole": crater, dust and flying rock where a snake surfaces
