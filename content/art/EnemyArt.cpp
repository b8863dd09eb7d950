/*
 * Draws five enemy ships and three kinds of shot as stacks of simple shapes and hands them to
 * ArtLibrary. Every ship function follows the same path: make an Art in layer 1, push shapes from
 * the bottom of the stack to the top, then move the result into the library. The order of the
 * pushes is part of the drawing, because later shapes cover joints and inner ends of earlier ones.
 * Shots go in layer 3.
 */
#include "content/art/EnemyArt.h"

#include "content/art/ArtKit.h"

#include <initializer_list>

namespace {
using namespace artkit;
// Callers move their Art in, so their `s` reference to its shapes must not be used after this
// call.
void add(Art art) { ArtLibrary::add(std::move(art)); }

// Engines glow at the back (local -z), cockpits sit toward the nose (local +z).
void dart() {
    Art a{kEnemyDartArt, {}, 1};
    auto& s = a.shapes;
    // The engine goes in first so that the fuselage hides its front: the disc spans z -0.76 to
    // -0.48 and the fuselage ends at -0.6, leaving the rear part showing.
    s.push_back(circle({0, -0.62f}, 0.14f, {1.0f, 0.6f, 0.3f}, {1.0f, 0.35f, 0.1f, 0.8f}, 0.25f));
    // The wings stop short of the centre line, and the fuselage pushed next closes the gap. At z
    // 0.55 its half-width is 0.08, exactly where the wing root starts, so narrowing it would open
    // a slit.
    pair(s, polygon({{0.08f, 0.55f}, {0.72f, -0.45f}, {0.55f, -0.62f}, {0.12f, -0.35f}}, {0.78f, 0.12f, 0.16f},
                    {0.42f, 0.05f, 0.10f}, {1.0f, 0.15f, 0.3f, 0.35f}, 0.07f));
    s.push_back(polygon({{0, 0.85f}, {0.2f, 0.1f}, {0.16f, -0.6f}, {-0.16f, -0.6f}, {-0.2f, 0.1f}},
                        {0.95f, 0.86f, 0.86f}, {0.55f, 0.42f, 0.46f}));
    s.push_back(polygon({{0, 0.52f}, {0.09f, 0.2f}, {0, 0.02f}, {-0.09f, 0.2f}}, {1.0f, 0.85f, 0.3f},
                        {1.0f, 0.45f, 0.1f}, {1.0f, 0.6f, 0.2f, 0.6f}, 0.06f));
    add(std::move(a));
}

void twin() {
    Art a{kEnemyTwinArt, {}, 1};
    auto& s = a.shapes;
    pair(s, circle({0.52f, -0.72f}, 0.13f, {0.6f, 1.0f, 0.7f}, {0.3f, 1.0f, 0.5f, 0.8f}, 0.25f));
    // Two gun pods joined by a broad wing.
    pair(s, polygon({{0.38f, 0.8f}, {0.66f, 0.8f}, {0.72f, -0.7f}, {0.32f, -0.7f}}, {0.22f, 0.62f, 0.46f},
                    {0.08f, 0.28f, 0.22f}, {0.2f, 1.0f, 0.6f, 0.3f}, 0.06f));
    // One polygon crosses the whole ship, bridging the pods and reaching past them: at z 0.05 it
    // runs to x 0.9, while a pod's outer edge is at 0.69.
    s.push_back(polygon({{-0.9f, 0.05f}, {0.9f, 0.05f}, {0.8f, -0.35f}, {-0.8f, -0.35f}}, {0.30f, 0.40f, 0.42f},
                        {0.14f, 0.20f, 0.22f}));
    s.push_back(polygon({{0, 0.55f}, {0.26f, 0.25f}, {0.24f, -0.5f}, {-0.24f, -0.5f}, {-0.26f, 0.25f}},
                        {0.82f, 0.90f, 0.86f}, {0.42f, 0.50f, 0.48f}));
    s.push_back(circle({0, 0.12f}, 0.13f, {0.4f, 1.0f, 0.6f}, {0.3f, 1.0f, 0.5f, 0.6f}, 0.12f));
    // The muzzle lights sit at the middle of each pod's front edge, x (0.38 + 0.66) / 2 = 0.52,
    // and come last so that the pods do not cover them.
    pair(s, circle({0.52f, 0.82f}, 0.07f, {1.0f, 1.0f, 0.8f}, {0.6f, 1.0f, 0.6f, 0.7f}, 0.1f));
    add(std::move(a));
}

void weaver() {
    Art a{kEnemyWeaverArt, {}, 1};
    auto& s = a.shapes;
    // Bat-like swept wings; the body is a violet crystal.
    pair(s, polygon({{0.1f, 0.3f}, {0.95f, 0.55f}, {0.7f, 0.05f}, {0.85f, -0.35f}, {0.15f, -0.25f}},
                    {0.55f, 0.22f, 0.85f}, {0.22f, 0.06f, 0.40f}, {0.7f, 0.3f, 1.0f, 0.4f}, 0.08f));
    s.push_back(polygon({{0, 0.7f}, {0.18f, 0.1f}, {0, -0.55f}, {-0.18f, 0.1f}}, {0.95f, 0.85f, 1.0f},
                        {0.55f, 0.35f, 0.80f}));
    s.push_back(circle({0, 0.12f}, 0.1f, {1.0f, 0.4f, 0.9f}, {1.0f, 0.3f, 0.9f, 0.8f}, 0.15f));
    s.push_back(circle({0, -0.55f}, 0.09f, {0.9f, 0.6f, 1.0f}, {0.7f, 0.4f, 1.0f, 0.8f}, 0.2f));
    add(std::move(a));
}

void striker() {
    Art a{kEnemyStrikerArt, {}, 1};
    auto& s = a.shapes;
    pair(s, circle({0.3f, -0.7f}, 0.12f, {1.0f, 0.8f, 0.3f}, {1.0f, 0.6f, 0.1f, 0.8f}, 0.22f));
    // A hexagonal gunship with a long cannon under the nose.
    s.push_back(polygon({{0, 0.75f}, {0.65f, 0.35f}, {0.65f, -0.35f}, {0, -0.75f}, {-0.65f, -0.35f},
                         {-0.65f, 0.35f}},
                        {0.95f, 0.70f, 0.20f}, {0.55f, 0.30f, 0.05f}, {1.0f, 0.7f, 0.2f, 0.35f}, 0.07f));
    // The cannon reaches 0.3 past the nose at z 0.75. Its square base at z 0.2 is covered by the
    // dark plate pushed next, so it seems to come out from under the plate.
    s.push_back(polygon({{0.08f, 1.05f}, {0.08f, 0.2f}, {-0.08f, 0.2f}, {-0.08f, 1.05f}}, {0.35f, 0.3f, 0.3f},
                        {0.2f, 0.18f, 0.18f}));
    s.push_back(polygon({{0, 0.42f}, {0.32f, 0.18f}, {0.32f, -0.2f}, {0, -0.42f}, {-0.32f, -0.2f}, {-0.32f, 0.18f}},
                        {0.25f, 0.18f, 0.12f}, {0.12f, 0.08f, 0.06f}));
    s.push_back(circle({0, 0}, 0.16f, {1.0f, 0.3f, 0.2f}, {1.0f, 0.2f, 0.1f, 0.8f}, 0.15f));
    add(std::move(a));
}

void tank() {
    Art a{kEnemyTankArt, {}, 1};
    auto& s = a.shapes;
    pair(s, circle({0.45f, -0.82f}, 0.14f, {1.0f, 0.5f, 0.3f}, {1.0f, 0.3f, 0.1f, 0.8f}, 0.3f));
    s.push_back(circle({0, -0.86f}, 0.12f, {1.0f, 0.5f, 0.3f}, {1.0f, 0.3f, 0.1f, 0.8f}, 0.3f));
    // Armoured slab with side sponsons and three gun turrets.
    pair(s, polygon({{0.55f, 0.55f}, {1.0f, 0.3f}, {1.0f, -0.55f}, {0.55f, -0.8f}}, {0.55f, 0.18f, 0.16f},
                    {0.28f, 0.08f, 0.08f}, {1.0f, 0.25f, 0.2f, 0.3f}, 0.08f));
    s.push_back(polygon({{-0.55f, 0.85f}, {0.55f, 0.85f}, {0.62f, -0.85f}, {-0.62f, -0.85f}}, {0.62f, 0.62f, 0.66f},
                        {0.30f, 0.30f, 0.34f}));
    s.push_back(polygon({{-0.3f, 0.5f}, {0.3f, 0.5f}, {0.3f, -0.4f}, {-0.3f, -0.4f}}, {0.20f, 0.22f, 0.26f},
                        {0.10f, 0.10f, 0.14f}));
    s.push_back(circle({0, 0.05f}, 0.2f, {1.0f, 0.25f, 0.2f}, {1.0f, 0.2f, 0.15f, 0.9f}, 0.2f));
    for (float x : {-0.78f, 0.0f, 0.78f}) {
        // The exact comparison works because x comes straight from the literal list. The middle
        // turret sits at z 0.6 and its barrel ends at 1.05; the outer two sit at 0.2 on the
        // sponsons, with barrels ending at 0.65.
        float z = x == 0.0f ? 0.6f : 0.2f;
        s.push_back(circle({x, z}, 0.16f, {0.4f, 0.4f, 0.45f}));
        s.push_back(polygon({{x + 0.05f, z + 0.45f}, {x + 0.05f, z}, {x - 0.05f, z}, {x - 0.05f, z + 0.45f}},
                            {0.25f, 0.25f, 0.3f}, {0.25f, 0.25f, 0.3f}));
    }
    add(std::move(a));
}

// Shots are warm and glowing so they stand out against the cold blue field and the hero's cyan bolts.
void shots() {
    Art orb{kEnemyShotArt, {}, 3};
    orb.shapes.push_back(circle({0, 0}, 0.16f, {1.0f, 0.25f, 0.55f}, {1.0f, 0.1f, 0.45f, 0.75f}, 0.22f));
    orb.shapes.push_back(circle({0, 0}, 0.08f, {1.0f, 0.95f, 0.98f}));
    add(std::move(orb));

    Art heavy{kEnemyHeavyShotArt, {}, 3};
    heavy.shapes.push_back(circle({0, 0}, 0.26f, {1.0f, 0.5f, 0.1f}, {1.0f, 0.35f, 0.05f, 0.8f}, 0.3f));
    heavy.shapes.push_back(circle({0, 0}, 0.13f, {1.0f, 0.95f, 0.7f}));
    add(std::move(heavy));

    Art needle{kEnemyNeedleShotArt, {}, 3};
    // The needle is long along z, so unlike the round shots its look depends on how it is turned.
    needle.shapes.push_back(polygon({{0, 0.38f}, {0.08f, 0}, {0, -0.38f}, {-0.08f, 0}}, {1.0f, 0.9f, 0.3f},
                                    {1.0f, 0.4f, 0.1f}, {1.0f, 0.7f, 0.1f, 0.75f}, 0.14f));
    add(std::move(needle));
}
} // namespace

void registerEnemyArt() {
    dart();
    twin();
    weaver();
    striker();
    tank();
    shots();
}
