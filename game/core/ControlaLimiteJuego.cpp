#include "game/core/ControlaLimiteJuego.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/PauseMenuController.h"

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
    // The corner is taken at the camera's own z, as the stage cameras are laid out for.
    float depth = cam->transform().position().z;
    Vector3 corner = cam->screenToWorldPoint(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), depth});
    float bx = corner.x, by = corner.y;
    screenBounds = {bx, by};
    limiteDer = bx;
    limiteIzq = -bx;
    CentroPantalla = bx - bx;
    taraBoundsY = by * 0.5f + 0.5f;
    limiteSup = by - taraBoundsY;
    limiteInf = -limiteSup;
}

ControlaLimiteJuego* ControlaLimiteJuego::ofMainCamera() {
    Camera* cam = Camera::main();
    return cam ? cam->getComponent<ControlaLimiteJuego>() : nullptr;
}
