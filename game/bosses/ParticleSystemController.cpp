/*
 * Swaps hues in HSV space, for its own particle systems at each activation and for a strand
 * gradient when the beam asks. Repeating it on a reused object is harmless, since saturation and
 * value are kept.
 */
#include "game/bosses/ParticleSystemController.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/ParticleSystem.h"

void ParticleSystemController::onStart() { recoloreaParticulas(); }
void ParticleSystemController::onHandOut() { recoloreaParticulas(); }

void ParticleSystemController::recoloreaParticulas() {
    if (!changeColor) return;
    gameObject().forEachComponentInChildren<ParticleSystem>(
        [this](ParticleSystem& ps) {
            ps.startColor = ChangeHUE(ps.startColor, newMaxColor);
            ps.endColor = ChangeHUE(ps.endColor, newMaxColor);
        },
        true);
}

Gradient ParticleSystemController::ChangeGradientColor(const Gradient& oldGradient, Color newColor) const {
    Gradient g = oldGradient;
    for (GradientColorKey& k : g.colorKeys) k.color = ChangeHUE(k.color, newColor);
    return g;
}

Color ParticleSystemController::ChangeHUE(Color oldColor, Color newColor) {
    float h, s, v, hNuevo, sNuevo, vNuevo;
    Color::toHSV(oldColor, h, s, v);
    Color::toHSV(newColor, hNuevo, sNuevo, vNuevo);
    // Dark red (0.5, 0, 0) with a green newColor becomes (0, 0.5, 0); a grey has no saturation and
    // stays grey.
    return Color::fromHSV(hNuevo, s, v, oldColor.a);
}
