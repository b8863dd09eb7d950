// Helpers the wave spawners share: where the visible field ends and which template comes next.
#pragma once

#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

namespace SpawnBounds {
// World x and y of the screen's top-right pixel at the main camera's own z; false without a main camera.
bool esquinaPantalla(Vector2& out);
// World points of viewport (0, 0) and (1, 1) at the main camera's near clip distance.
bool esquinasViewport(Vector3& bottomLeft, Vector3& topRight);
// A template drawn uniformly from the list; null when the list is empty (logged once per kind of spawner).
const Template* eligePlantilla(const TemplateList& lista, const char* spawner);
} // namespace SpawnBounds
