/*
 * Builds the four pickup pictures in code, out of circles, polygons and strokes, and puts them in
 * ArtLibrary. Each builder starts an Art, calls token for the round base, appends its own symbol
 * and hands the Art to add. Shapes lie over one another in the order they are pushed, so the token
 * has to come first.
 */
#include "content/art/PickupArt.h"

#include "content/art/ArtKit.h"

#include <cmath>
#include <vector>

namespace {
using namespace artkit;
void add(Art art) { ArtLibrary::add(std::move(art)); }

// The stroke's width travels in the radius field, and fill and fillTo get the same colour so the
// stroke stays flat.
ArtShape line(std::vector<Vector2> pts, float width, Color c, Color glow = kNoGlow, float glowWidth = 0) {
    ArtShape s;
    s.kind = ArtShape::Kind::Polyline;
    s.points = std::move(pts);
    s.radius = width;
    s.fill = s.fillTo = c;
    s.glow = glow;
    s.glowWidth = glowWidth;
    return s;
}

// The round token every pickup sits on: a bright rim, a darker face and a soft halo of its colour.
void token(std::vector<ArtShape>& s, Color rim, Color face) {
    s.push_back(circle({0, 0}, 0.5f, rim, rim.withAlpha(0.55f), 0.22f));
    // The 0.42 face over the 0.5 rim leaves a visible ring 0.08 wide.
    s.push_back(circle({0, 0}, 0.42f, face));
    s.push_back(circle({-0.13f, 0.16f}, 0.12f, {1, 1, 1, 0.22f}));
}

// A wrench lying along the diagonal from `from` to `to`, its open jaw at `to`.
void wrench(std::vector<ArtShape>& s, Vector2 from, Vector2 to, Color c, Color face) {
    s.push_back(line({from, to}, 0.09f, c));
    s.push_back(circle(from, 0.065f, c));
    s.push_back(circle(to, 0.12f, c));
    Vector2 d{to.x - from.x, to.y - from.y};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // The two ends must differ: with equal points len is 0 and the direction becomes NaN.
    Vector2 u{d.x / len, d.y / len};
    // The jaw is a short bar in the face colour laid over the head, so `face` must match the token
    // behind it. For health it runs from about (0.126, 0.126) to (0.253, 0.253), past the head's
    // edge.
    s.push_back(line({{to.x - u.x * 0.02f, to.y - u.y * 0.02f}, {to.x + u.x * 0.16f, to.y + u.y * 0.16f}}, 0.075f, face));
}

void newLife() {
    Art a{kPickUpNewLifeArt, {}, 4};
    token(a.shapes, {1.0f, 0.35f, 0.55f}, {0.35f, 0.06f, 0.16f});
    std::vector<Vector2> heart;
    for (int i = 0; i < 28; ++i) {
        float t = static_cast<float>(i) * 2.0f * Mathf::PI / 28.0f;
        // Keep the exponent a whole number, since std::pow of a negative sine would otherwise give
        // NaN. After scaling, i = 0 is the notch at (0, 0.115) and i = 14 the lower point at (0,
        // -0.259).
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float z = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        heart.push_back({x * 0.017f, z * 0.017f + 0.03f});
    }
    a.shapes.push_back(flatPolygon(heart, {1.0f, 0.25f, 0.4f}, {1.0f, 0.5f, 0.6f, 0.8f}, 0.06f));
    a.shapes.push_back(circle({-0.1f, 0.1f}, 0.055f, {1.0f, 0.8f, 0.85f}));
    // "+1" under the heart's point.
    a.shapes.push_back(line({{0.16f, -0.24f}, {0.28f, -0.24f}}, 0.04f, {1, 1, 1}));
    a.shapes.push_back(line({{0.22f, -0.18f}, {0.22f, -0.30f}}, 0.04f, {1, 1, 1}));
    a.shapes.push_back(line({{0.33f, -0.16f}, {0.33f, -0.32f}}, 0.04f, {1, 1, 1}));
    add(std::move(a));
}

void health() {
    Art a{kPickUpHealthArt, {}, 4};
    Color face{0.05f, 0.28f, 0.14f};
    token(a.shapes, {0.35f, 1.0f, 0.5f}, face);
    wrench(a.shapes, {-0.2f, -0.2f}, {0.14f, 0.14f}, {0.92f, 1.0f, 0.94f}, face);
    add(std::move(a));
}

void healthFull() {
    Art a{kPickUpHealthFullArt, {}, 4};
    Color face{0.32f, 0.22f, 0.02f};
    token(a.shapes, {1.0f, 0.82f, 0.25f}, face);
    wrench(a.shapes, {-0.2f, -0.2f}, {0.14f, 0.14f}, {1.0f, 0.97f, 0.85f}, face);
    wrench(a.shapes, {0.2f, -0.2f}, {-0.14f, 0.14f}, {1.0f, 0.97f, 0.85f}, face);
    add(std::move(a));
}

void weaponPower() {
    Art a{kPickUpWeaponPowerArt, {}, 4};
    token(a.shapes, {0.3f, 0.8f, 1.0f}, {0.04f, 0.12f, 0.35f});
    Color p{1.0f, 0.85f, 0.3f};
    Color halo{1.0f, 0.6f, 0.1f, 0.7f};
    a.shapes.push_back(line({{-0.1f, -0.26f}, {-0.1f, 0.25f}}, 0.09f, p, halo, 0.05f));
    // The bowl starts at the stem's top and ends back on the stem at -0.06, which closes the P.
    a.shapes.push_back(line({{-0.1f, 0.25f}, {0.08f, 0.25f}, {0.17f, 0.18f}, {0.19f, 0.08f}, {0.17f, -0.01f},
                             {0.08f, -0.06f}, {-0.1f, -0.06f}},
                            0.09f, p, halo, 0.05f));
    add(std::move(a));
}
} // namespace

void registerPickupArt() {
    newLife();
    health();
    healthFull();
    weaponPower();
}
