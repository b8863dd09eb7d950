// On the main camera: the rectangle of the play field that the screen shows, recomputed every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ControlaLimiteJuego : public Component {
public:
    Vector2 screenBounds;
    float taraBoundsY = 10.5f;
    float limiteDer = 0;
    float limiteIzq = 0;
    float CentroPantalla = 0;
    float limiteSup = 0;
    float limiteInf = 0;

    void onCreate() override;
    void onFrame() override;

    void controlaLimitesCamara();
    // The limits of the main camera, or null when the main camera has none.
    static ControlaLimiteJuego* ofMainCamera();
};
