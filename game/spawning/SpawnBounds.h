// Helpers the wave spawners share: where the visible field ends and which template comes next.
#pragma once

#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

#include <string_view>

namespace SpawnBounds {
// World x and y of the screen's top-right pixel at the main camera's own z; false without a main camera.
bool esquinaPantalla(Vector2& out);
// World points of viewport (0, 0) and (1, 1) at the main camera's near clip distance.
bool esquinasViewport(Vector3& bottomLeft, Vector3& topRight);
// The field a wave spawner places into, in world x (right, left) and z (top, bottom).
struct Campo {
    float der = 0, izq = 0, sup = 0, inf = 0;
};
// The portrait field: the screen's edges, with top and bottom kept `tara` inside it. The first call sets `tara` to
// half the screen's height and a half. `pantalla` is the screen's corner (esquinaPantalla); false, and nothing
// changed, without a main camera.
bool campoRetrato(Vector2& pantalla, float& tara, bool primeraVez, Campo& out);
// The landscape field: the right edge, with top and bottom kept 10.5 inside the screen's.
bool campoApaisado(Vector2& pantalla, Campo& out);
// Whether a template's name holds `palabra`: the special spawners tell their ships apart by name.
bool nombreContiene(const Template& t, std::string_view palabra);
// A template drawn uniformly from the list; null when the list is empty (logged once per kind of spawner).
const Template* eligePlantilla(const TemplateList& lista, const char* spawner);
} // namespace SpawnBounds
