#include "content/art/ShotArt.h"

#include "content/art/ArtKit.h"

#include <initializer_list>
#include <utility>

namespace {
using namespace artkit;

// A bolt: a white-hot core inside a coloured sheath, bright at the head (+z) and thinning toward the tail.
Art bolt(const char* name, float halfWidth, float length, Color sheath, Color glow, float glowWidth) {
    Art a;
    a.name = name;
    a.layer = 2;
    const float w = halfWidth, h = length * 0.5f;
    a.shapes.push_back(polygon({{0, h + w}, {w, h - w}, {w * 0.7f, -h}, {0, -h - w * 2}, {-w * 0.7f, -h}, {-w, h - w}},
                               sheath, sheath.withAlpha(0.35f), glow, glowWidth));
    const float c = w * 0.45f;
    a.shapes.push_back(polygon({{0, h + c}, {c, h - c}, {c * 0.6f, -h * 0.6f}, {0, -h * 0.8f}, {-c * 0.6f, -h * 0.6f},
                                {-c, h - c}},
                               {1, 1, 1, 1}, {1, 1, 1, 0.5f}, {0, 0, 0, 0}, 0));
    return a;
}

Art flash(const char* name, float radius, Color core, Color glow) {
    Art a;
    a.name = name;
    a.layer = 3;
    a.shapes.push_back(circle({0, 0}, radius, core, glow, radius * 1.4f));
    a.shapes.push_back(circle({0, 0}, radius * 0.45f, {1, 1, 1, 0.95f}, {0, 0, 0, 0}, 0));
    return a;
}
} // namespace

void registerShotArt() {
    // Level 1: a slim cyan bolt. Level 2 (also level 3): a broader white-hot lance in a deep blue glow, the upgrade
    // in the hero's own colours; orange and red belong to the enemies' fire.
    ArtLibrary::add(bolt(kShotP1Art, 0.09f, 0.75f, {0.35f, 0.90f, 1.00f, 1}, {0.20f, 0.70f, 1.00f, 0.60f}, 0.14f));
    ArtLibrary::add(bolt(kShotP2Art, 0.12f, 0.90f, {0.80f, 0.95f, 1.00f, 1}, {0.25f, 0.45f, 1.00f, 0.70f}, 0.22f));
    ArtLibrary::add(bolt(kShotL1Art, 0.08f, 0.70f, {0.35f, 0.90f, 1.00f, 1}, {0.20f, 0.70f, 1.00f, 0.60f}, 0.14f));
    ArtLibrary::add(bolt(kShotL2Art, 0.12f, 0.90f, {0.80f, 0.95f, 1.00f, 1}, {0.25f, 0.45f, 1.00f, 0.70f}, 0.22f));

    ArtLibrary::add(flash(kMuzzleFlashArt, 0.16f, {0.70f, 0.95f, 1.00f, 0.9f}, {0.30f, 0.75f, 1.00f, 0.55f}));
    ArtLibrary::add(flash(kSparkFlashArt, 0.22f, {1.00f, 0.90f, 0.60f, 0.9f}, {1.00f, 0.60f, 0.20f, 0.60f}));
}
