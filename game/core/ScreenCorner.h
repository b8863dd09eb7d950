// Where the visible field ends: the one corner the limits, the ship's boundaries and the spawners measure from.
#pragma once

#include "engine/core/Math.h"

class Camera;

// World x and y of the screen's top-right pixel, taken at the camera's own z as the stage cameras are laid out for.
Vector2 esquinaPantalla(const Camera& cam);
