/*
 * Builds the two emblems, the starry backdrop and the loading ring around the origin, in a square
 * about one unit wide, and registers them. Both emblems run through one drawing function and
 * differ only in name and palette, so a change to the shapes alters both. Shapes are pushed from
 * back to front. Nothing here is random: the stars come from a fixed seed.
 */
#include "content/art/FrontEndArt.h"

#include "content/art/ArtKit.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace artkit;

namespace {
// registerFrontEndArt fills this by position; all the fields are Colors, so reordering them would
// swap paints without a compile error.
struct EmblemColours {
    Color badgeLow, badgeHigh, rim, wing, hull, fur, ear;
};

std::vector<Vector2> ring(Vector2 c, float r, int n) {
    std::vector<Vector2> pts;
    for (int i = 0; i < n; ++i) {
        // With n = 96 the corners are 3.75 degrees apart, starting at +x; the first one is not
        // repeated at the end.
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

Art emblem(const char* name, const EmblemColours& k) {
    Art a;
    a.name = name;
    auto& s = a.shapes;
    // The badge: a glowing rim around a disc lit from above.
    s.push_back(circle({0, 0}, 0.47f, k.rim, k.rim.withAlpha(0.55f), 0.06f));
    // The circle builder sets a single colour, so the disc is a 96-sided polygon given its
    // gradient by hand. Its radius of 0.43 leaves a 0.04 rim showing.
    ArtShape disc = flatPolygon(ring({0, 0}, 0.43f, 96), k.badgeLow);
    disc.fillTo = k.badgeHigh;
    disc.gradient = true;
    s.push_back(disc);
    // Speed lines behind the ship.
    for (float x : {-0.22f, -0.11f, 0.11f, 0.22f}) {
        // The outer lines start lower, at z -0.25 for x 0.22, which is just where the wing's
        // trailing edge passes; the wings come later and cover the tops of the inner lines.
        float top = -0.14f - std::abs(x) * 0.5f;
        s.push_back(flatPolygon({{x - 0.012f, top}, {x + 0.012f, top}, {x + 0.004f, -0.40f}, {x - 0.004f, -0.40f}},
                                k.rim.withAlpha(0.5f)));
    }
    // Swept wings, then the hull, nose up.
    const Color glow = k.rim.withAlpha(0.6f);
    pair(s, polygon({{0.07f, 0.06f}, {0.36f, -0.16f}, {0.35f, -0.28f}, {0.09f, -0.22f}}, k.wing, k.hull, glow, 0.03f));
    s.push_back(polygon({{0.0f, 0.38f}, {0.07f, 0.24f}, {0.11f, 0.0f}, {0.12f, -0.24f}, {0.09f, -0.33f},
                         {-0.09f, -0.33f}, {-0.12f, -0.24f}, {-0.11f, 0.0f}, {-0.07f, 0.24f}},
                        k.wing, k.hull, glow, 0.03f));
    // Engine flames.
    pair(s, polygon({{0.03f, -0.33f}, {0.075f, -0.33f}, {0.052f, -0.42f}}, {1.0f, 0.55f, 0.15f}, {1.0f, 0.9f, 0.5f},
                    {1.0f, 0.6f, 0.2f, 0.7f}, 0.03f));
    // The canopy, and the pilot under it: a dog's head with its ears out.
    s.push_back(circle({0, 0.10f}, 0.085f, {0.30f, 0.80f, 1.0f, 0.85f}, {0.5f, 0.9f, 1.0f, 0.6f}, 0.02f));
    pair(s, flatPolygon({{0.022f, 0.135f}, {0.072f, 0.155f}, {0.066f, 0.085f}, {0.040f, 0.095f}}, k.ear));
    s.push_back(circle({0, 0.105f}, 0.042f, k.fur));
    s.push_back(circle({0, 0.083f}, 0.022f, Color::lerp(k.fur, {1, 1, 1, 1}, 0.35f)));
    const Color dark{0.08f, 0.06f, 0.05f};
    pair(s, circle({0.017f, 0.115f}, 0.0075f, dark));
    s.push_back(circle({0, 0.090f}, 0.0095f, dark));
    return a;
}

Art stars() {
    Art a;
    a.name = kFrontEndStarsArt;
    auto& s = a.shapes;
    // A nebula of soft overlapping glows, then stars scattered by a fixed sequence.
    for (int i = 0; i < 4; ++i) {
        const float grow = 1.0f - 0.22f * static_cast<float>(i);
        s.push_back(circle({-0.18f, 0.22f}, 0.22f * grow, {0.22f, 0.12f, 0.48f, 0.07f}));
        s.push_back(circle({0.22f, -0.18f}, 0.18f * grow, {0.06f, 0.26f, 0.50f, 0.07f}));
    }
    uint32_t seed = 2024;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Unsigned arithmetic wraps, and the top 24 bits fit a float exactly, so the result stays
        // from 0 to just under 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 90; ++i) {
        // Four numbers are drawn per star, in a fixed order. An extra draw would change all the
        // stars that follow.
        Vector2 p{next() - 0.5f, next() - 0.5f};
        float r = 0.0015f + next() * 0.003f;
        float light = 0.55f + next() * 0.45f;
        s.push_back(circle(p, r, {light, light, 1.0f, 1.0f}, {0.6f, 0.8f, 1.0f, 0.35f * light}, r * 1.5f));
    }
    return a;
}

Art loadingRing() {
    Art a;
    a.name = kLoadingRingArt;
    constexpr int kLights = 12;
    for (int i = 0; i < kLights; ++i) {
        // Light 0 is at the top and the rest follow clockwise in 30-degree steps. The alpha drops
        // from 1.0 there to about 0.22 at light 11, so the ring has a bright head and a fading
        // tail.
        float ang = Mathf::PI * 0.5f - static_cast<float>(i) * 2.0f * Mathf::PI / kLights;
        float fade = 1.0f - static_cast<float>(i) / kLights;
        a.shapes.push_back(circle({0.40f * std::cos(ang), 0.40f * std::sin(ang)}, 0.05f,
                                  {0.55f, 0.90f, 1.0f, 0.15f + 0.85f * fade}, {0.3f, 0.7f, 1.0f, 0.45f * fade}, 0.05f));
    }
    return a;
}
} // namespace

void registerFrontEndArt() {
    ArtLibrary::add(emblem(kEmblemDogArt, {{0.04f, 0.08f, 0.24f}, {0.12f, 0.30f, 0.62f}, {0.40f, 0.80f, 1.0f},
                                           {0.28f, 0.52f, 0.95f}, {0.92f, 0.95f, 1.0f}, {0.90f, 0.66f, 0.36f},
                                           {0.55f, 0.32f, 0.15f}}));
    ArtLibrary::add(emblem(kEmblemClassicDogArt, {{0.20f, 0.06f, 0.04f}, {0.55f, 0.20f, 0.08f}, {1.0f, 0.72f, 0.30f},
                                                  {0.85f, 0.30f, 0.15f}, {1.0f, 0.93f, 0.80f}, {0.95f, 0.95f, 0.92f},
                                                  {0.25f, 0.22f, 0.20f}}));
    ArtLibrary::add(stars());
    ArtLibrary::add(loadingRing());
}
