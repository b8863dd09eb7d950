// The software triangle fill: coverage without seams or double blending, SDL's blend arithmetic, gradients, and
// triangles that are degenerate or lie off the target.
#include "platform/sdl/PixelRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    PixelTarget target;
    Canvas(int width, int height, uint32_t fill) : w(width), h(height), px(static_cast<size_t>(width * height)) {
        target = PixelTarget{px.data(), w, h, w};
        target.clear(fill);
    }
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
};

// Premultiplied, as the painter hands vertices over.
RasterVertex vertex(float x, float y, int r, int g, int b, int a) {
    const float k = static_cast<float>(a) / 255.0f;
    return RasterVertex{x, y, static_cast<float>(r) * k, static_cast<float>(g) * k, static_cast<float>(b) * k,
                        static_cast<float>(a)};
}

int red(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int green(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int blue(uint32_t p) { return static_cast<int>(p & 0xFF); }

TEST(PixelRasterTest, AFanCoversItsInsideOnceAndNothingOutside) {
    // A 12-sided polygon fanned from its centre, half transparent: a pixel blended twice on a shared edge would
    // come out brighter than its neighbours, a gap darker.
    Canvas c(64, 64, 0xFF000000u);
    std::vector<RasterVertex> v{vertex(32.3f, 31.7f, 200, 100, 50, 128)};
    std::vector<int> idx;
    for (int i = 0; i < 12; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 12.0f;
        v.push_back(vertex(32.3f + 20.0f * std::cos(a), 31.7f + 20.0f * std::sin(a), 200, 100, 50, 128));
    }
    for (int i = 0; i < 12; ++i) {
        idx.push_back(0);
        idx.push_back(1 + i);
        idx.push_back(1 + (i + 1) % 12);
    }
    c.target.fill(v.data(), idx.data(), idx.size(), RasterBlend::Alpha);
    const uint32_t inside = c.at(32, 32);
    EXPECT_EQ(red(inside), 200 * 128 / 255);
    int covered = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint32_t p = c.at(x, y);
            EXPECT_TRUE(p == inside || p == 0xFF000000u) << "pixel " << x << "," << y;
            const float dx = static_cast<float>(x) + 0.5f - 32.3f, dy = static_cast<float>(y) + 0.5f - 31.7f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r < 18.5f) {
                EXPECT_EQ(p, inside) << "hole at " << x << "," << y;
            } else if (r > 20.5f) {
                EXPECT_EQ(p, 0xFF000000u) << "spill at " << x << "," << y;
            }
            covered += p == inside;
        }
    // Area of the 12-gon of radius 20: 3 r^2.
    EXPECT_NEAR(covered, 1200, 40);
}

TEST(PixelRasterTest, BlendsAsSdlDoes) {
    struct Case {
        RasterBlend blend;
        uint32_t dst;
        int r, g, b, a;
        int wantR, wantG, wantB;
    };
    const Case cases[] = {
        // Over: src * a / 255 + dst * (255 - a) / 255, each rounded down.
        {RasterBlend::Alpha, 0xFF402010u, 200, 100, 50, 128, 100 + 64 * 127 / 255, 50 + 32 * 127 / 255,
         25 + 16 * 127 / 255},
        {RasterBlend::Alpha, 0xFF402010u, 200, 100, 50, 255, 200, 100, 50},
        {RasterBlend::Alpha, 0xFF402010u, 200, 100, 50, 0, 0x40, 0x20, 0x10},
        // Added: src * a / 255 + dst, saturated per channel.
        {RasterBlend::Additive, 0xFFF08010u, 200, 100, 50, 128, 255, 0x80 + 50, 0x10 + 25},
        {RasterBlend::Additive, 0xFF000000u, 255, 255, 255, 255, 255, 255, 255},
        // Less than one step once premultiplied: nothing is added.
        {RasterBlend::Additive, 0xFF102030u, 2, 2, 2, 100, 0x10, 0x20, 0x30},
    };
    for (const Case& k : cases) {
        Canvas c(4, 4, k.dst);
        RasterVertex v[3] = {vertex(-1, -1, k.r, k.g, k.b, k.a), vertex(9, -1, k.r, k.g, k.b, k.a),
                             vertex(-1, 9, k.r, k.g, k.b, k.a)};
        const int idx[3] = {0, 1, 2};
        c.target.fill(v, idx, 3, k.blend);
        const uint32_t p = c.at(1, 1);
        EXPECT_EQ(red(p), k.wantR) << "alpha " << k.a;
        EXPECT_EQ(green(p), k.wantG) << "alpha " << k.a;
        EXPECT_EQ(blue(p), k.wantB) << "alpha " << k.a;
        EXPECT_EQ(p >> 24, 0xFFu);
    }
}

TEST(PixelRasterTest, ColoursFollowTheVerticesAcrossTheTriangle) {
    // Black on the left edge to white on the right, opaque: each column a little brighter than the last.
    Canvas c(100, 4, 0xFF000000u);
    RasterVertex v[4] = {vertex(0, 0, 0, 0, 0, 255), vertex(100, 0, 255, 255, 255, 255),
                         vertex(100, 4, 255, 255, 255, 255), vertex(0, 4, 0, 0, 0, 255)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    c.target.fill(v, idx, 6, RasterBlend::Alpha);
    for (int y = 0; y < 4; ++y) {
        EXPECT_LE(red(c.at(0, y)), 2);
        EXPECT_GE(red(c.at(99, y)), 252);
        EXPECT_NEAR(red(c.at(50, y)), 128, 2);
        for (int x = 1; x < 100; ++x) EXPECT_GE(red(c.at(x, y)), red(c.at(x - 1, y))) << x << "," << y;
    }
    // A fade in alpha alone, added: transparent vertices add nothing.
    Canvas d(100, 4, 0xFF000000u);
    RasterVertex f[3] = {vertex(0, 0, 255, 0, 0, 0), vertex(0, 200, 255, 0, 0, 0), vertex(200, 0, 255, 0, 0, 255)};
    const int tri[3] = {0, 1, 2};
    d.target.fill(f, tri, 3, RasterBlend::Additive);
    EXPECT_LE(red(d.at(0, 0)), 3);
    EXPECT_GT(red(d.at(99, 0)), red(d.at(50, 0)));
    EXPECT_EQ(green(d.at(99, 0)), 0);
}

TEST(PixelRasterTest, DegenerateAndFarTrianglesDrawNothingAndStayInside) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    Canvas c(16, 16, 0xFF000000u);
    std::vector<RasterVertex> v{
        vertex(2, 2, 255, 255, 255, 255),   vertex(12, 2, 255, 255, 255, 255),  vertex(7, 2, 255, 255, 255, 255), // flat
        vertex(nan, 2, 255, 255, 255, 255), vertex(12, 9, 255, 255, 255, 255),  vertex(2, 14, 255, 255, 255, 255),
        vertex(-50, -50, 255, 255, 255, 255), vertex(-20, -50, 255, 255, 255, 255), vertex(-30, -10, 255, 255, 255, 255),
        vertex(3, 3, 255, 255, 255, 255),   vertex(inf, 3, 255, 255, 255, 255), vertex(3, inf, 255, 255, 255, 255),
    };
    std::vector<int> idx{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    c.target.fill(v.data(), idx.data(), idx.size(), RasterBlend::Additive);
    for (uint32_t p : c.px) EXPECT_EQ(p, 0xFF000000u);

    // A triangle far larger than the target, with steep colour planes, fills it all without wrapping round.
    std::vector<RasterVertex> huge{vertex(-1e6f, -1e6f, 0, 0, 0, 255), vertex(1e6f, -1e6f, 255, 255, 255, 255),
                                   vertex(0, 1e6f, 0, 0, 0, 255)};
    const int tri[3] = {0, 1, 2};
    c.target.fill(huge.data(), tri, 3, RasterBlend::Alpha);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_NEAR(red(c.at(x, y)), 64, 2) << x << "," << y;
}

} // namespace

namespace {
TEST(PixelRasterTest, BandsDrawThePictureOneThreadDraws) {
    // Overlapping triangles in both blends, in an order that matters: over the bands' strips and their seams.
    std::vector<RasterVertex> v;
    std::vector<int> idx;
    uint32_t seed = 12345;
    auto next = [&](float range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * range;
    };
    for (int i = 0; i < 300; ++i) {
        idx.push_back(static_cast<int>(v.size()));
        v.push_back(vertex(next(90) - 5, next(130) - 5, static_cast<int>(next(255)), 90, 200, static_cast<int>(next(255))));
        idx.push_back(static_cast<int>(v.size()));
        v.push_back(vertex(next(90) - 5, next(130) - 5, 30, static_cast<int>(next(255)), 60, 255));
        idx.push_back(static_cast<int>(v.size()));
        v.push_back(vertex(next(90) - 5, next(130) - 5, 250, 10, static_cast<int>(next(255)), 40));
    }
    const size_t half = idx.size() / 2;
    const RasterRun runs[2] = {{idx.data(), half, RasterBlend::Alpha},
                               {idx.data() + half, idx.size() - half, RasterBlend::Additive}};

    Canvas one(80, 120, 0xFF102030u);
    one.target.fill(v.data(), runs[0].indices, runs[0].indexCount, runs[0].blend);
    one.target.fill(v.data(), runs[1].indices, runs[1].indexCount, runs[1].blend);
    for (int threads : {1, 3, 8}) {
        BandedRaster bands(threads);
        Canvas many(80, 120, 0xFF102030u);
        for (int frame = 0; frame < 3; ++frame) {
            many.target.clear(0xFF102030u);
            bands.fill(many.target, v.data(), runs, 2);
        }
        EXPECT_EQ(many.px, one.px) << threads << " threads";
    }
}
} // namespace
