// Tells a single tap from a double tap and fires one event for each, at most once per activation.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/EventList.h"

class DoubleTapDetect : public Component {
public:
    float _threshold = 0.25f;
    EventList EventoSingleTap;
    bool eventoSingleTapDropeado = false;
    EventList EventoDoubleTap;
    bool eventoDoubleTapDropeado = false;

    void onEnable() override;
    void onDisable() override;

private:
    Routine DetectTouchInput();
    void disparaSingleTap();
    void disparaDoubleTap();
};
