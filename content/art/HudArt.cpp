/*
 * Builds the ship icon and the touch hint in one function, both from flat shapes pushed back to
 * front, and moves each into ArtLibrary once it is complete.
 */
#include "content/art/HudArt.h"

#include "content/art/ArtKit.h"

#include <cmath>

using namespace artkit;

void registerHudArt() {
    // A flat silhouette of the hero ship, in a unit square, nose up.
    Art icon;
    icon.name = kHudShipIconArt;
    Color wing{0.30f, 0.55f, 0.95f};
    Color hull{0.92f, 0.94f, 1.0f};
    Color glow{0.40f, 0.70f, 1.0f, 0.5f};
    // Both wings are written out by hand, so a change here must be repeated with negated x in the
    // next polygon. The hull pushed later covers their inner ends.
    icon.shapes.push_back(flatPolygon({{0.08f, 0.10f}, {0.46f, -0.20f}, {0.45f, -0.36f}, {0.10f, -0.28f}}, wing, glow, 0.04f));
    icon.shapes.push_back(
        flatPolygon({{-0.08f, 0.10f}, {-0.46f, -0.20f}, {-0.45f, -0.36f}, {-0.10f, -0.28f}}, wing, glow, 0.04f));
    icon.shapes.push_back(flatPolygon({{0.0f, 0.50f}, {0.08f, 0.32f}, {0.14f, 0.0f}, {0.15f, -0.30f}, {0.12f, -0.44f},
                                   {-0.12f, -0.44f}, {-0.15f, -0.30f}, {-0.14f, 0.0f}, {-0.08f, 0.32f}},
                                  hull, glow, 0.04f));
    icon.shapes.push_back(flatPolygon({{0.0f, 0.30f}, {0.06f, 0.18f}, {0.06f, 0.02f}, {0.0f, -0.06f}, {-0.06f, 0.02f},
                                   {-0.06f, 0.18f}},
                                  {0.35f, 0.85f, 1.0f}));
    ArtLibrary::add(std::move(icon));

    Art hint;
    hint.name = kTouchHintArt;
    const Color light{0.55f, 0.95f, 1.0f, 1.0f};
    const Color halo{0.2f, 0.7f, 1.0f, 0.5f};
    constexpr int kLights = 12;
    for (int i = 0; i < kLights; ++i) {
        float a = static_cast<float>(i) * 2.0f * Mathf::PI / kLights;
        // The ring fits the unit square: 0.42 plus 0.035 of radius plus 0.03 of glow reaches
        // 0.485.
        hint.shapes.push_back(circle({0.42f * std::cos(a), 0.42f * std::sin(a)}, 0.035f, light, halo, 0.03f));
    }
    hint.shapes.push_back(circle({0, 0}, 0.12f, Color{0.85f, 1.0f, 1.0f, 0.9f}, halo, 0.08f));
    ArtLibrary::add(std::move(hint));
}
