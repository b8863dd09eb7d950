#include "content/art/BackgroundArt.h"

#include "content/art/ArtKit.h"

#include <cstdint>

namespace {
using namespace artkit;
// A fixed little generator: the star field is the same on every run and every machine.
struct Scatter {
    uint32_t s;
    float next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

// Stars scattered over one repeat; copies near the edges would be cut by the wrap, so keep a margin in z.
Art starLayer(const char* name, uint32_t seed, int count, float rMin, float rMax, float bright, float layer) {
    Art a{name, {}, layer, {kBgTileWidth, kBgTileHeight}};
    Scatter rnd{seed};
    const float hx = kBgTileWidth * 0.5f, hz = kBgTileHeight * 0.5f;
    for (int i = 0; i < count; ++i) {
        Vector2 p{rnd.range(-hx, hx), rnd.range(-hz + 0.2f, hz - 0.2f)};
        float r = rnd.range(rMin, rMax);
        float hue = rnd.next();
        // Mostly white-blue, a few warm stars.
        Color c = hue < 0.15f ? Color{1.0f, 0.85f, 0.65f} : (hue < 0.35f ? Color{0.75f, 0.85f, 1.0f}
                                                                          : Color{0.95f, 0.97f, 1.0f});
        c = {c.r * bright, c.g * bright, c.b * bright, 1};
        a.shapes.push_back(circle(p, r, c, {c.r, c.g, c.b, 0.35f * bright}, r * 2.5f));
    }
    return a;
}

Art nebulaLayer() {
    Art a{kBgNebulaArt, {}, -2, {kBgTileWidth, kBgTileHeight}};
    Scatter rnd{77};
    const Color tones[] = {{0.35f, 0.12f, 0.55f, 0.16f}, {0.10f, 0.28f, 0.55f, 0.18f}, {0.55f, 0.12f, 0.30f, 0.12f}};
    // Clouds of overlapping soft discs, kept clear of the wrap seam.
    for (int cloud = 0; cloud < 4; ++cloud) {
        Vector2 centre{rnd.range(-4.5f, 4.5f), -7.5f + 5.0f * static_cast<float>(cloud)};
        Color tone = tones[cloud % 3];
        for (int puff = 0; puff < 7; ++puff) {
            Vector2 p{centre.x + rnd.range(-2.2f, 2.2f), centre.y + rnd.range(-1.6f, 1.6f)};
            float r = rnd.range(0.9f, 2.0f);
            a.shapes.push_back(circle(p, r, tone, {tone.r, tone.g, tone.b, tone.a * 0.6f}, r * 0.8f));
        }
    }
    return a;
}
} // namespace

void registerBackgroundArt() {
    ArtLibrary::add(starLayer(kBgDeepStarsArt, 11, 140, 0.015f, 0.035f, 0.55f, -4));
    ArtLibrary::add(nebulaLayer());
    ArtLibrary::add(starLayer(kBgStarsArt, 23, 45, 0.03f, 0.07f, 1.0f, -1));
}
