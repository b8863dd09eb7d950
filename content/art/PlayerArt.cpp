#include "content/art/PlayerArt.h"

#include "content/art/ArtKit.h"

#include <initializer_list>

namespace {
using namespace artkit;

constexpr Color kHullLight{0.88f, 0.91f, 0.97f};
constexpr Color kHullDark{0.52f, 0.58f, 0.70f};
constexpr Color kWing{0.18f, 0.32f, 0.62f};
constexpr Color kWingDark{0.09f, 0.15f, 0.34f};
constexpr Color kAccent{1.00f, 0.56f, 0.16f};
constexpr Color kAccentGlow{1.00f, 0.45f, 0.10f, 0.55f};
constexpr Color kCanopy{0.45f, 0.90f, 1.00f};
constexpr Color kCanopyDeep{0.10f, 0.38f, 0.80f};
constexpr Color kEngineGlow{1.00f, 0.55f, 0.15f, 0.85f};
} // namespace

void registerPlayerArt() {
    Art ship;
    ship.name = kPlayerShipArt;
    ship.layer = 1;
    // The hero keeps its colours when hit: a white blink, not the red of the enemy fighters.
    ship.tintFlashesWhite = true;
    auto& s = ship.shapes;

    // Flame cores behind the nozzles: always lit, the particles add the flicker.
    ArtShape core = polygon({{0.14f, 0.90f}, {0.30f, 0.90f}, {0.25f, 1.25f}, {0.22f, 1.55f}, {0.19f, 1.25f}},
                            {1.0f, 0.95f, 0.75f, 0.95f}, {1.0f, 0.45f, 0.10f, 0.0f}, {1.0f, 0.50f, 0.12f, 0.45f}, 0.12f);
    s.push_back(core);
    s.push_back(mirrored(core));
    // Engine glow under the tail, so the flames seem to come out of the hull.
    s.push_back(circle({0.22f, 0.86f}, 0.13f, {1.0f, 0.75f, 0.35f}, kEngineGlow, 0.28f));
    s.push_back(circle({-0.22f, 0.86f}, 0.13f, {1.0f, 0.75f, 0.35f}, kEngineGlow, 0.28f));

    // Swept wings.
    ArtShape wing = polygon({{0.18f, -0.20f}, {0.96f, 0.42f}, {0.94f, 0.72f}, {0.56f, 0.64f}, {0.22f, 0.58f}}, kWing,
                            kWingDark, {0.30f, 0.55f, 1.0f, 0.25f}, 0.06f);
    s.push_back(wing);
    s.push_back(mirrored(wing));
    ArtShape stripe = polygon({{0.46f, 0.16f}, {0.93f, 0.50f}, {0.93f, 0.58f}, {0.44f, 0.28f}}, kAccent, kAccent,
                              kAccentGlow, 0.05f);
    s.push_back(stripe);
    s.push_back(mirrored(stripe));
    // Navigation lights on the wing tips: red to port, green to starboard as seen from the pilot's seat.
    s.push_back(circle({-0.93f, 0.60f}, 0.05f, {0.4f, 1.0f, 0.5f}, {0.3f, 1.0f, 0.4f, 0.8f}, 0.10f));
    s.push_back(circle({0.93f, 0.60f}, 0.05f, {1.0f, 0.3f, 0.3f}, {1.0f, 0.2f, 0.2f, 0.8f}, 0.10f));

    // Nozzles.
    ArtShape nozzle = polygon({{0.13f, 0.74f}, {0.31f, 0.74f}, {0.29f, 0.93f}, {0.15f, 0.93f}}, {0.30f, 0.32f, 0.38f},
                              {0.18f, 0.19f, 0.24f});
    s.push_back(nozzle);
    s.push_back(mirrored(nozzle));

    // Hull, light at the nose and darker toward the tail.
    s.push_back(polygon({{0.0f, -1.08f},
                         {0.15f, -0.74f},
                         {0.26f, -0.12f},
                         {0.31f, 0.48f},
                         {0.25f, 0.84f},
                         {-0.25f, 0.84f},
                         {-0.31f, 0.48f},
                         {-0.26f, -0.12f},
                         {-0.15f, -0.74f}},
                        kHullLight, kHullDark, {0.45f, 0.65f, 1.0f, 0.30f}, 0.07f));
    // Spine stripe.
    s.push_back(polygon({{0.0f, -0.98f}, {0.045f, -0.70f}, {0.045f, 0.66f}, {0.0f, 0.78f}, {-0.045f, 0.66f},
                         {-0.045f, -0.70f}},
                        kAccent, {0.85f, 0.35f, 0.08f}, kAccentGlow, 0.04f));
    // Cockpit canopy and its highlight.
    s.push_back(polygon({{0.0f, -0.64f}, {0.13f, -0.42f}, {0.14f, -0.10f}, {0.0f, 0.06f}, {-0.14f, -0.10f},
                         {-0.13f, -0.42f}},
                        kCanopy, kCanopyDeep, {0.35f, 0.85f, 1.0f, 0.55f}, 0.08f));
    s.push_back(polygon({{-0.02f, -0.56f}, {0.05f, -0.44f}, {0.04f, -0.26f}, {-0.05f, -0.36f}},
                        {1, 1, 1, 0.75f}, {1, 1, 1, 0.15f}));

    ArtLibrary::add(std::move(ship));
}
