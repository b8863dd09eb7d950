// On a beam: gives the beam's strands and particle systems a new hue while keeping their shading.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/presentation/LineRenderer.h"

class ParticleSystemController : public Component {
public:
    bool changeColor = false;
    Color newMaxColor{1, 0, 0, 1};

    void onStart() override;
    void onHandOut() override;

    // The same keys at the same times, each with the hue of `newColor`; the alpha keys stay as they are.
    Gradient ChangeGradientColor(const Gradient& oldGradient, Color newColor) const;
    // `oldColor`'s saturation, value and alpha with the hue of `newColor`.
    static Color ChangeHUE(Color oldColor, Color newColor);

private:
    void recoloreaParticulas();
};
