#include "content/art/SnakeArt.h"

#include "content/art/ArtKit.h"
#include "content/art/BackgroundArt.h"

#include <cmath>
#include <cstdint>

namespace {
using namespace artkit;
void add(Art art) { ArtLibrary::add(std::move(art)); }

struct Palette {
    Color scale, scaleDark, belly, crest, eye, eyeGlow, venom;
};
// The main snake is jade with gold eyes; the second one a bruised violet with red eyes.
constexpr Palette kMain{{0.20f, 0.62f, 0.42f}, {0.05f, 0.22f, 0.16f}, {0.78f, 0.86f, 0.52f},
                        {0.95f, 0.75f, 0.20f}, {1.0f, 0.92f, 0.30f}, {1.0f, 0.75f, 0.1f, 0.8f},
                        {0.55f, 1.0f, 0.25f}};
constexpr Palette kSecond{{0.50f, 0.22f, 0.62f}, {0.18f, 0.05f, 0.24f}, {0.92f, 0.62f, 0.70f},
                          {0.95f, 0.30f, 0.35f}, {1.0f, 0.30f, 0.25f}, {1.0f, 0.15f, 0.1f, 0.8f},
                          {0.75f, 1.0f, 0.30f}};

Color a(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
Color dim(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A wedge skull with a crest, slit eyes and two fangs; the jaw hangs a little open.
void head(const char* name, const Palette& p) {
    Art art{name, {}, 3};
    auto& s = art.shapes;
    s.push_back(polygon({{0, 1.55f}, {0.55f, 1.2f}, {0.95f, 0.3f}, {0.85f, -0.6f}, {0.35f, -0.95f}, {-0.35f, -0.95f},
                         {-0.85f, -0.6f}, {-0.95f, 0.3f}, {-0.55f, 1.2f}},
                        p.scale, p.scaleDark, a(p.scale, 0.35f), 0.18f));
    // Crest plates down the skull.
    for (int i = 0; i < 3; ++i) {
        float z = 0.75f - 0.55f * static_cast<float>(i);
        s.push_back(polygon({{0, z + 0.35f}, {0.16f, z}, {0, z - 0.18f}, {-0.16f, z}}, p.crest, dim(p.crest, 0.6f)));
    }
    pair(s, polygon({{0.28f, 0.95f}, {0.62f, 0.55f}, {0.55f, 0.40f}, {0.25f, 0.75f}}, p.eye, p.eye, p.eyeGlow, 0.12f));
    // Fangs at the snout.
    pair(s, polygon({{0.22f, 1.3f}, {0.30f, 1.75f}, {0.12f, 1.38f}}, {0.98f, 0.96f, 0.90f}, {0.75f, 0.72f, 0.65f}));
    // Scales catching the light on the cheeks.
    pair(s, polygon({{0.62f, 0.1f}, {0.86f, -0.2f}, {0.62f, -0.55f}, {0.45f, -0.2f}}, a(p.belly, 0.55f),
                    a(p.belly, 0.15f)));
    add(std::move(art));
}

// One round armoured plate of the body, with a spine and two spikes.
void body(const char* name, const Palette& p) {
    Art art{name, {}, 2};
    auto& s = art.shapes;
    s.push_back(circle({0, 0}, 0.95f, p.scaleDark, a(p.scale, 0.25f), 0.14f));
    s.push_back(circle({0, 0.05f}, 0.8f, p.scale));
    s.push_back(polygon({{-0.5f, 0.05f}, {0.5f, 0.05f}, {0.36f, -0.45f}, {-0.36f, -0.45f}}, a(p.belly, 0.7f),
                        a(p.belly, 0.25f)));
    s.push_back(polygon({{0, 0.7f}, {0.14f, 0.1f}, {0, -0.2f}, {-0.14f, 0.1f}}, p.crest, dim(p.crest, 0.55f)));
    pair(s, polygon({{0.62f, 0.2f}, {1.0f, 0.42f}, {0.7f, -0.1f}}, p.crest, dim(p.crest, 0.5f)));
    add(std::move(art));
}

void tail(const char* name, const Palette& p) {
    Art art{name, {}, 2};
    auto& s = art.shapes;
    s.push_back(polygon({{-0.55f, 0.4f}, {0.55f, 0.4f}, {0.2f, -0.9f}, {0, -1.25f}, {-0.2f, -0.9f}}, p.scale,
                        p.scaleDark, a(p.scale, 0.25f), 0.1f));
    s.push_back(polygon({{0, 0.4f}, {0.1f, -0.3f}, {0, -0.8f}, {-0.1f, -0.3f}}, p.crest, dim(p.crest, 0.5f)));
    add(std::move(art));
}

void poison() {
    Art art{kPoisonShotArt, {}, 4};
    auto& s = art.shapes;
    s.push_back(circle({0, 0}, 0.32f, {0.60f, 1.0f, 0.30f, 0.95f}, {0.45f, 1.0f, 0.15f, 0.55f}, 0.35f));
    s.push_back(circle({0.08f, 0.1f}, 0.13f, {0.95f, 1.0f, 0.80f}));
    // Drips trailing behind the glob.
    s.push_back(circle({-0.12f, -0.42f}, 0.11f, {0.45f, 0.90f, 0.20f, 0.85f}));
    s.push_back(circle({0.14f, -0.62f}, 0.07f, {0.45f, 0.90f, 0.20f, 0.7f}));
    add(std::move(art));
}

// The crater the snake leaves: a dark bowl with a glowing rim of broken rock.
void hole() {
    Art art{kSnakeHoleArt, {}, 1};
    auto& s = art.shapes;
    s.push_back(circle({0, 0}, 1.5f, {0.10f, 0.06f, 0.04f, 0.9f}, {1.0f, 0.55f, 0.2f, 0.45f}, 0.5f));
    s.push_back(circle({0, 0}, 1.0f, {0.02f, 0.01f, 0.02f, 1}));
    for (int i = 0; i < 7; ++i) {
        float ang = static_cast<float>(i) * 0.9f;
        Vector2 c{std::cos(ang) * 1.35f, std::sin(ang) * 1.35f};
        s.push_back(polygon({{c.x - 0.25f, c.y}, {c.x, c.y + 0.28f}, {c.x + 0.3f, c.y - 0.05f}, {c.x, c.y - 0.25f}},
                            {0.55f, 0.42f, 0.34f}, {0.30f, 0.22f, 0.18f}));
    }
    add(std::move(art));
}

// Drawn into its panel's square (-0.5..0.5): four ticks round a ring, the mark a hit goes for.
void reticle() {
    Art art{kSnakeReticleArt, {}, 6};
    auto& s = art.shapes;
    const Color red{1.0f, 0.25f, 0.2f, 0.95f};
    const Color halo{1.0f, 0.2f, 0.1f, 0.45f};
    for (int i = 0; i < 4; ++i) {
        float ang = static_cast<float>(i) * 1.5707963f;
        Vector2 d{std::cos(ang), std::sin(ang)}, n{-d.y, d.x};
        Vector2 o = d * 0.30f;
        s.push_back(flatPolygon({o + n * 0.025f, o + d * 0.17f + n * 0.025f, o + d * 0.17f - n * 0.025f, o - n * 0.025f},
                                red, halo, 0.03f));
    }
    for (int i = 0; i < 12; ++i) {
        float a0 = static_cast<float>(i) * 0.5235988f + 0.12f, a1 = a0 + 0.28f;
        Vector2 p0{std::cos(a0), std::sin(a0)}, p1{std::cos(a1), std::sin(a1)};
        s.push_back(flatPolygon({p0 * 0.27f, p1 * 0.27f, p1 * 0.31f, p0 * 0.31f}, red));
    }
    s.push_back(circle({0, 0}, 0.03f, red, halo, 0.04f));
    add(std::move(art));
}

// A fixed little generator: the belt is the same on every run.
struct Scatter {
    uint32_t s;
    float next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

// Jagged rock crusts hugging the top and bottom edges with loose boulders before them. Kept clear of the wrap
// seam in x, so the repeat joins without a cut.
Art belt(const char* name, uint32_t seed, float inner, float tone, float layer) {
    Art art{name, {}, layer, {kBgLandscapeTileWidth, kBgLandscapeTileHeight}};
    auto& s = art.shapes;
    Scatter rnd{seed};
    const float hx = kBgLandscapeTileWidth * 0.5f, edge = kBgLandscapeTileHeight * 0.5f;
    const Color rock{0.36f * tone, 0.30f * tone, 0.30f * tone, 1}, rockDark{0.14f * tone, 0.11f * tone, 0.13f * tone, 1};
    for (float side : {1.0f, -1.0f}) {
        // The crust: a band of overlapping slabs.
        for (float x = -hx; x < hx; x += 1.25f) {
            float depth = inner + rnd.range(-0.25f, 0.35f);
            float w = rnd.range(0.8f, 1.3f);
            float z0 = side * edge, z1 = side * depth;
            s.push_back(polygon({{x, z0}, {x + w * 1.1f, z0}, {x + w, z1 + side * rnd.range(0.0f, 0.3f)},
                                 {x + w * 0.45f, z1 - side * rnd.range(0.05f, 0.25f)}, {x + 0.1f, z1}},
                                side > 0 ? rockDark : rock, side > 0 ? rock : rockDark));
        }
        // Boulders drifting in front of the crust.
        for (int i = 0; i < 9; ++i) {
            Vector2 c{rnd.range(-hx + 0.6f, hx - 0.6f), side * (inner - rnd.range(0.2f, 0.7f))};
            float r = rnd.range(0.12f, 0.32f);
            s.push_back(flatPolygon({{c.x - r, c.y}, {c.x - r * 0.4f, c.y + r}, {c.x + r * 0.7f, c.y + r * 0.7f},
                                     {c.x + r, c.y - r * 0.2f}, {c.x + r * 0.2f, c.y - r}},
                                    rock, {1.0f, 0.6f, 0.3f, 0.12f * tone}, 0.08f));
        }
    }
    return art;
}
} // namespace

void registerSnakeArt() {
    head(kSnakeMainHeadArt, kMain);
    body(kSnakeMainBodyArt, kMain);
    tail(kSnakeMainTailArt, kMain);
    head(kSnakeSecondHeadArt, kSecond);
    body(kSnakeSecondBodyArt, kSecond);
    tail(kSnakeSecondTailArt, kSecond);
    poison();
    hole();
    reticle();
    add(belt(kBeltRocksFarArt, 5, 5.0f, 0.55f, -3));
    add(belt(kBeltRocksNearArt, 9, 5.45f, 1.0f, -1));
}
