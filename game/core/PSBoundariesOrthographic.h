// On the player ship: the screen rectangle shrunk by the ship's size, lowered while the Ripper is on the field.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PSBoundariesOrthographic : public Component {
public:
    Vector2 screenBounds;
    float objectWidth = 0;
    float objectHeight = 0;
    float taraBoundsY = 10.5f;
    float limiteDer = 0;
    float limiteIzq = 0;
    float limiteSup = 0;
    float limiteSupOriginal = 0;
    float limiteSupAUX = 0;
    float limiteInf = 0;
    bool permitirFueraPantalla = true;

    void onStart() override;
    void onHandOut() override;
    void onFrame() override;

    void controlaLimitesCamara();
    void objectSiempreEnPantalla();
};
