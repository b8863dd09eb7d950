/*
 * Turns the main camera's view into the limits that spawners place ships by, and draws the
 * template to spawn. Both field functions read the screen corner first and mirror it around world
 * zero, so they suit a camera centred there. Without a main camera they return false before
 * writing anything, which lets a caller keep its last limits.
 */
#include "game/spawning/SpawnBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/core/ScreenCorner.h"

#include <string>

namespace SpawnBounds {

bool esquinaPantalla(Vector2& out) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    out = esquinaPantalla(*cam);
    return true;
}

bool esquinasViewport(Vector3& bottomLeft, Vector3& topRight) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    bottomLeft = cam->viewportToWorldPoint({0, 0, cam->nearClipPlane});
    topRight = cam->viewportToWorldPoint({1, 1, cam->nearClipPlane});
    return true;
}

bool campoRetrato(Vector2& pantalla, float& tara, bool primeraVez, Campo& out) {
    if (!esquinaPantalla(pantalla)) return false;
    out.der = pantalla.x;
    out.izq = -pantalla.x;
    // Set on the first call only, so later calls reuse the caller's margin. A corner height of 10
    // gives 10 * 0.5 + 0.5 = 5.5, hence a top of 4.5 and a bottom of -4.5.
    if (primeraVez) tara = pantalla.y * 0.5f + 0.5f;
    out.sup = pantalla.y - tara;
    out.inf = -out.sup;
    return true;
}

bool campoApaisado(Vector2& pantalla, Campo& out) {
    if (!esquinaPantalla(pantalla)) return false;
    out.der = pantalla.x;
    out.izq = -pantalla.x;
    // A corner height of 20 gives a top of 9.5 and a bottom of -9.5; the top stays above the
    // bottom only for heights over 10.5.
    out.sup = pantalla.y - 10.5f;
    out.inf = -out.sup;
    return true;
}

bool nombreContiene(const Template& t, std::string_view palabra) { return t.name().find(palabra) != std::string::npos; }

const Template* eligePlantilla(const TemplateList& lista, const char* spawner) {
    if (lista.empty()) {
        Log::warningOnce({spawner, ": availableObjects is empty; nothing to spawn"});
        return nullptr;
    }
    const Template* t = lista[static_cast<size_t>(Random::range(0, static_cast<int>(lista.size())))];
    if (!t) Log::warningOnce({spawner, ": an entry of availableObjects is empty"});
    return t;
}

} // namespace SpawnBounds
