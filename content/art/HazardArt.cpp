/*
 * Builds the rocks, the molten meteor with its two fragments, and the separator bar, and registers
 * them under the names in the header. Lumpy bodies get their outline from lumps, which turns a
 * list of radius factors into corners, and their shading from shaded; rock combines both for the
 * two asteroids. The outlines are fixed lists, so the shapes are the same on every run. Shapes are
 * pushed from back to front.
 */
#include "content/art/HazardArt.h"

#include "content/art/ArtKit.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {
using namespace artkit;
void add(Art art) { ArtLibrary::add(std::move(art)); }

// A lumpy outline about `c`: one radius factor per corner, evenly spaced round the circle. Drawn as polygons
// (not circles) so that the tumble squashes every part of the rock.
std::vector<Vector2> lumps(Vector2 c, float r, std::initializer_list<float> factors, float turn = 0) {
    std::vector<Vector2> pts;
    const float n = static_cast<float>(factors.size());
    float i = 0;
    for (float f : factors) {
        // Corner i lies at turn plus i * 360 / n degrees. With eight factors, radius 0.56 and a
        // second factor of 0.9, corner 1 is at 45 degrees and distance 0.504, about (0.36, 0.36).
        // An empty list skips the loop, so nothing is divided by zero.
        float a = turn + i * 2.0f * Mathf::PI / n;
        pts.push_back({c.x + r * f * std::cos(a), c.y + r * f * std::sin(a)});
        i += 1;
    }
    return pts;
}

ArtShape shaded(std::vector<Vector2> pts, Color light, Color dark, Color glow = kNoGlow, float glowWidth = 0) {
    ArtShape s = flatPolygon(std::move(pts), light, glow, glowWidth);
    s.fillTo = dark;
    // flatPolygon does not touch the gradient flag, so it has to be set here along with the second
    // colour.
    s.gradient = true;
    return s;
}

// Lit from the top of the screen: the upper rim is pale, the lower side sinks into shadow.
void rock(const char* name, Color light, Color dark, Color crater, std::initializer_list<float> outline,
          std::initializer_list<Vector2> craters, float craterSize) {
    Art a{name, {}, 1};
    auto& s = a.shapes;
    s.push_back(shaded(lumps({0, 0}, 0.5f, outline), light, dark, {0.55f, 0.5f, 0.45f, 0.18f}, 0.05f));
    // A darker band across the lower half gives the rock its bulk.
    s.push_back(shaded(lumps({0.04f, -0.1f}, 0.34f, {1.0f, 0.8f, 0.95f, 0.7f, 0.9f, 0.75f, 1.0f}, 0.4f), dark,
                       dark.withAlpha(0.6f)));
    float k = 0;
    for (Vector2 c : craters) {
        // Sizes vary in a repeatable pattern between 0.7 and 1.0 of craterSize: with 0.1 the first
        // three radii are 0.07, 0.081 and 0.092, and a fourth would fall back to about 0.073.
        float r = craterSize * (0.7f + 0.3f * std::fmod(k * 0.37f, 1.0f));
        s.push_back(flatPolygon(lumps(c, r, {1.0f, 0.85f, 1.0f, 0.9f, 1.0f, 0.8f}), crater));
        // The crater's lit lower lip.
        s.push_back(flatPolygon(lumps({c.x, c.y - r * 0.35f}, r * 0.55f, {1.0f, 0.9f, 1.0f, 0.95f, 1.0f, 0.9f}),
                                light.withAlpha(0.35f)));
        k += 1;
    }
    add(std::move(a));
}

void asteroids() {
    rock(kAsteroidArt, {0.62f, 0.56f, 0.5f}, {0.25f, 0.21f, 0.2f}, {0.2f, 0.17f, 0.16f},
         {1.0f, 0.82f, 0.95f, 1.05f, 0.78f, 0.92f, 1.0f, 0.86f, 0.97f}, {{0.16f, 0.14f}, {-0.18f, -0.08f}, {0.05f, -0.26f}},
         0.1f);
    // Both asteroids use the same base radius of 0.5, so this one is not bigger in art units; it
    // has twelve corners instead of nine and six smaller craters instead of three. A larger size
    // on the field has to come from scaling.
    rock(kBigAsteroidArt, {0.55f, 0.5f, 0.48f}, {0.2f, 0.17f, 0.18f}, {0.16f, 0.13f, 0.13f},
         {1.0f, 0.9f, 0.78f, 0.96f, 1.04f, 0.88f, 0.8f, 0.97f, 1.02f, 0.85f, 0.93f, 0.99f},
         {{0.2f, 0.18f}, {-0.22f, 0.1f}, {-0.05f, -0.22f}, {0.24f, -0.14f}, {-0.28f, -0.2f}, {0.02f, 0.3f}}, 0.08f);
}

// Molten rock: a dark crust split by glowing seams round a white-hot heart, in a halo of heat.
void meteor() {
    Art a{kMeteorArt, {}, 2};
    auto& s = a.shapes;
    s.push_back(shaded(lumps({0, 0}, 0.56f, {1.0f, 0.9f, 1.05f, 0.85f, 0.98f, 1.0f, 0.88f, 1.02f}), {1.0f, 0.45f, 0.1f},
                       {0.6f, 0.08f, 0.05f}, {1.0f, 0.4f, 0.05f, 0.55f}, 0.28f));
    // The crust's base radius is 0.1 less than the hot body's, and it has seven corners against
    // eight, so the bumps do not line up and the glowing rim varies in width.
    s.push_back(shaded(lumps({0, 0}, 0.46f, {1.0f, 0.8f, 0.95f, 1.0f, 0.75f, 0.9f, 1.0f}), {0.32f, 0.14f, 0.1f},
                       {0.16f, 0.06f, 0.06f}));
    ArtShape seam;
    seam.kind = ArtShape::Kind::Polyline;
    seam.radius = 0.05f;
    seam.fill = seam.fillTo = {1.0f, 0.75f, 0.2f};
    seam.glow = {1.0f, 0.45f, 0.05f, 0.8f};
    seam.glowWidth = 0.06f;
    for (auto pts : {std::vector<Vector2>{{-0.36f, 0.18f}, {-0.1f, 0.05f}, {0.05f, 0.22f}, {0.3f, 0.28f}},
                     std::vector<Vector2>{{-0.05f, 0.05f}, {0.02f, -0.18f}, {-0.2f, -0.32f}},
                     std::vector<Vector2>{{0.02f, -0.18f}, {0.3f, -0.12f}}}) {
        // One seam serves as a template: only its points change, and push_back stores a copy. The
        // third path starts at the second's middle point, (0.02, -0.18), which makes a fork.
        seam.points = pts;
        s.push_back(seam);
    }
    s.push_back(flatPolygon(lumps({-0.02f, 0.04f}, 0.1f, {1.0f, 0.8f, 1.0f, 0.85f, 1.0f}), {1.0f, 0.95f, 0.75f},
                            {1.0f, 0.8f, 0.3f, 0.9f}, 0.08f));
    add(std::move(a));
}

void fragments() {
    Art a{kMeteorFragAArt, {}, 2};
    a.shapes.push_back(shaded({{0.0f, 0.5f}, {0.42f, 0.1f}, {0.3f, -0.42f}, {-0.2f, -0.5f}, {-0.45f, 0.05f}},
                              {1.0f, 0.6f, 0.15f}, {0.55f, 0.1f, 0.05f}, {1.0f, 0.45f, 0.05f, 0.6f}, 0.18f));
    a.shapes.push_back(flatPolygon({{0.0f, 0.2f}, {0.15f, 0.0f}, {0.0f, -0.2f}, {-0.15f, 0.0f}}, {1.0f, 0.92f, 0.6f}));
    add(std::move(a));

    Art b{kMeteorFragBArt, {}, 2};
    b.shapes.push_back(shaded({{-0.1f, 0.5f}, {0.5f, 0.25f}, {0.2f, -0.5f}, {-0.5f, -0.2f}},
                              {1.0f, 0.5f, 0.12f}, {0.5f, 0.06f, 0.06f}, {1.0f, 0.3f, 0.05f, 0.6f}, 0.18f));
    b.shapes.push_back(flatPolygon({{0.05f, 0.18f}, {0.18f, -0.05f}, {-0.12f, -0.12f}}, {1.0f, 0.85f, 0.45f}));
    add(std::move(b));
}

// Drawn in a unit square; the separator's scale (0.6 x 8) stretches it into a long bar of force.
void separator() {
    Art a{kSeparatorArt, {}, 1};
    auto& s = a.shapes;
    s.push_back(flatPolygon({{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}, {0.22f, 0.24f, 0.32f},
                            {0.45f, 0.3f, 1.0f, 0.35f}, 0.08f));
    s.push_back(shaded({{-0.28f, 0.47f}, {0.28f, 0.47f}, {0.28f, -0.47f}, {-0.28f, -0.47f}}, {0.75f, 0.45f, 1.0f},
                       {0.35f, 0.75f, 1.0f}, {0.6f, 0.5f, 1.0f, 0.6f}, 0.05f));
    s.push_back(flatPolygon({{-0.08f, 0.46f}, {0.08f, 0.46f}, {0.08f, -0.46f}, {-0.08f, -0.46f}}, {0.95f, 0.95f, 1.0f}));
    // Riveted bands every eighth of the length.
    for (int i = -3; i <= 3; ++i) {
        // i runs from -3 to 3, giving bands from z -0.375 to 0.375. Under the 8-unit stretch a
        // band 0.024 high becomes about 0.19 long; the ends at 0.5 and -0.5 are left to the red
        // caps below.
        float z = static_cast<float>(i) * 0.125f;
        s.push_back(flatPolygon({{-0.5f, z + 0.012f}, {0.5f, z + 0.012f}, {0.5f, z - 0.012f}, {-0.5f, z - 0.012f}},
                                {0.12f, 0.12f, 0.18f}));
    }
    for (float z : {0.5f, -0.5f})
        s.push_back(flatPolygon({{-0.55f, z + 0.02f}, {0.55f, z + 0.02f}, {0.55f, z - 0.02f}, {-0.55f, z - 0.02f}},
                                {1.0f, 0.4f, 0.3f}, {1.0f, 0.3f, 0.2f, 0.7f}, 0.04f));
    add(std::move(a));
}
} // namespace

void registerHazardArt() {
    asteroids();
    meteor();
    fragments();
    separator();
}
