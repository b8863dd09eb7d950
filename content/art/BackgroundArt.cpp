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

constexpr Vector2 kPortraitTile{kBgTileWidth, kBgTileHeight};
constexpr Vector2 kLandscapeTile{kBgLandscapeTileWidth, kBgLandscapeTileHeight};

// Stars scattered over one repeat; copies near the edges would be cut by the wrap, so keep a margin along the
// scroll (z in portrait, x in landscape).
Art starLayer(const char* name, uint32_t seed, int count, float rMin, float rMax, float bright, float layer,
              Vector2 tile = kPortraitTile) {
    Art a{name, {}, layer, tile};
    Scatter rnd{seed};
    const float hx = tile.x * 0.5f, hz = tile.y * 0.5f;
    const bool wide = tile.x > tile.y;
    const float mx = wide ? 0.2f : 0.0f, mz = wide ? 0.0f : 0.2f;
    for (int i = 0; i < count; ++i) {
        Vector2 p{rnd.range(-hx + mx, hx - mx), rnd.range(-hz + mz, hz - mz)};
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
    Art a{kBgNebulaArt, {}, -2, kPortraitTile};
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
// Long drifts of dust lying along the belt, in the cold colours of the far side of the system.
Art landscapeNebulaLayer() {
    Art a{kBgLandscapeNebulaArt, {}, -2, kLandscapeTile};
    Scatter rnd{91};
    const Color tones[] = {{0.12f, 0.30f, 0.50f, 0.16f}, {0.40f, 0.18f, 0.45f, 0.14f}, {0.10f, 0.40f, 0.38f, 0.12f}};
    for (int cloud = 0; cloud < 4; ++cloud) {
        Vector2 centre{-7.0f + 4.7f * static_cast<float>(cloud), rnd.range(-3.0f, 3.0f)};
        Color tone = tones[cloud % 3];
        for (int puff = 0; puff < 7; ++puff) {
            Vector2 p{centre.x + rnd.range(-2.0f, 2.0f), centre.y + rnd.range(-1.2f, 1.2f)};
            float r = rnd.range(0.9f, 1.9f);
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
    ArtLibrary::add(starLayer(kBgLandscapeDeepStarsArt, 31, 140, 0.015f, 0.035f, 0.55f, -4, kLandscapeTile));
    ArtLibrary::add(landscapeNebulaLayer());
    ArtLibrary::add(starLayer(kBgLandscapeStarsArt, 43, 45, 0.03f, 0.07f, 1.0f, -1, kLandscapeTile));
}
