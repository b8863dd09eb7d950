/*
 * Measures the visible field from the main camera's top-right corner and derives the ship's limits
 * from it, on start and at each hand-out. Frames only choose which upper limit holds and, unless
 * permitirFueraPantalla is set, clamp the position. A resolution or camera that changes in between
 * is not seen until controlaLimitesCamara runs again.
 */
#include "game/core/PSBoundariesOrthographic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/ScreenCorner.h"

void PSBoundariesOrthographic::onStart() { controlaLimitesCamara(); }

// A ship taken from the pool may meet a different screen than the one it was built for.
void PSBoundariesOrthographic::onHandOut() { controlaLimitesCamara(); }

void PSBoundariesOrthographic::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    limiteSup = GameController::FinalBossDeployed ? limiteSupAUX : limiteSupOriginal;
    if (!permitirFueraPantalla) objectSiempreEnPantalla();
}

void PSBoundariesOrthographic::controlaLimitesCamara() {
    Camera* cam = Camera::main();
    // Leaves before any field is written, so the earlier limits stay consistent with each other.
    if (!cam) {
        Log::warningOnce({"PSBoundariesOrthographic: no main camera; limits of '", gameObject().name, "' unchanged"});
        return;
    }
    Vector2 corner = esquinaPantalla(*cam);
    float bx = corner.x, by = corner.y;
    screenBounds = {bx, by};

    if (Collider* col = getComponent<Collider>()) {
        Vector3 half = col->bounds().extents;
        objectWidth = half.x;
        objectHeight = half.y;
    } else {
        Log::warningOnce({"PSBoundariesOrthographic: '", gameObject().name, "' has no collider; its size counts as 0"});
        objectWidth = objectHeight = 0;
    }

    // With by = 20 and objectHeight = 1, taraBoundsY is 10.5, the upper limit 8.5, its lowered
    // form -2.125 and the lower limit -8.5.
    taraBoundsY = by * 0.5f + 0.5f;
    limiteDer = bx - objectWidth;
    limiteIzq = -(bx - objectWidth);
    limiteSup = limiteSupOriginal = by - objectHeight - taraBoundsY;
    limiteSupAUX = limiteSupOriginal * -0.25f;
    limiteInf = -limiteSupOriginal;
}

void PSBoundariesOrthographic::objectSiempreEnPantalla() {
    float bx = screenBounds.x, by = screenBounds.y;
    Vector3 p = transform().position();
    p.x = Mathf::clamp(p.x, objectWidth - bx, bx - objectWidth);
    // The field's height lies along world z here. The band runs from limiteInf to
    // limiteSupOriginal; the lowered upper limit plays no part in it.
    p.z = Mathf::clamp(p.z, objectHeight - by + taraBoundsY, by - objectHeight - taraBoundsY);
    transform().setPosition(p);
}
