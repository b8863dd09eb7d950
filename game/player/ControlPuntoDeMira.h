// The touch-hint marker over the ship: fades in when play begins, pulses for a while, then hides.
#pragma once

#include "engine/core/Component.h"

class Animator;
class Image;

class ControlPuntoDeMira : public Component {
public:
    Ref<Image> imagenPuntoDeMira;
    bool enfocado = false;
    Ref<Animator> animadorMirilla;
    float temporizadorPuntoDeMiraMostrado = 2;

    void onStart() override;
    void onFrame() override;

    // Keeps the marker facing the camera.
    void miraAlacamara();
};
