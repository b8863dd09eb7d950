/*
 * Derives a play rectangle centred on zero from the corner of the main camera's view, once at
 * creation and again on each unpaused frame.
 */
#include "game/core/ControlaLimiteJuego.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/core/PauseMenuController.h"
#include "game/core/ScreenCorner.h"

void ControlaLimiteJuego::onCreate() { controlaLimitesCamara(); }

void ControlaLimiteJuego::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    controlaLimitesCamara();
}

void ControlaLimiteJuego::controlaLimitesCamara() {
    Camera* cam = Camera::main();
    if (!cam) {
        // Keep the last rectangle rather than collapse the play field to a point.
        Log::warningOnce("ControlaLimiteJuego: no main camera; play-area limits unchanged");
        return;
    }
    Vector2 corner = esquinaPantalla(*cam);
    float bx = corner.x, by = corner.y;
    screenBounds = {bx, by};
    limiteDer = bx;
    limiteIzq = -bx;
    CentroPantalla = bx - bx;
    // The vertical limit is half the corner height less 0.5: with by = 10, taraBoundsY is 5.5,
    // limiteSup 4.5 and limiteInf -4.5. The horizontal limits use the full corner width.
    taraBoundsY = by * 0.5f + 0.5f;
    limiteSup = by - taraBoundsY;
    limiteInf = -limiteSup;
}

ControlaLimiteJuego* ControlaLimiteJuego::ofMainCamera() {
    Camera* cam = Camera::main();
    return cam ? cam->getComponent<ControlaLimiteJuego>() : nullptr;
}
