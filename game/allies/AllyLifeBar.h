// The small bar under a wingman that shows its energy: the fill shrinks toward one end and warms from green to red.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class AllyLifeController;
class Renderer;

class AllyLifeBar : public Component {
public:
    Ref<AllyLifeController> vida;
    Ref<Renderer> relleno;  // the fill, a child of the bar, 1 unit wide at full energy
    float ancho = 1;

    void onLateFrame() override;

    // Fraction of full energy the bar shows.
    float fraccion() const;
};
