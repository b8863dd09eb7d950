// Background layers drawn once and laid over the picture: the same pixels as filling their triangles there, kept
// per look and scale, bounded in number and size.
#include "platform/sdl/LayerCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

RasterVertex vertex(float x, float y, int r, int g, int b, int a) {
    const float k = static_cast<float>(a) / 255.0f;
    return RasterVertex{x, y, static_cast<float>(r) * k, static_cast<float>(g) * k, static_cast<float>(b) * k,
                        static_cast<float>(a)};
}

// A soft layer around a local origin: two overlapping discs fading to their rims, each behind an added halo, as the
// nebula's discs are drawn (halos first, then the discs laid over).
struct SoftLayer {
    std::vector<RasterVertex> v;
    std::vector<int> halo, discs;

    void disc(std::vector<int>& into, float cx, float cy, float r, int red, int green, int blue, int inner, int outer) {
        const int centre = static_cast<int>(v.size());
        v.push_back(vertex(cx, cy, red, green, blue, inner));
        for (int i = 0; i < 16; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 16.0f;
            v.push_back(vertex(cx + r * std::cos(a), cy + r * std::sin(a), red, green, blue, outer));
        }
        for (int i = 0; i < 16; ++i) {
            into.push_back(centre);
            into.push_back(centre + 1 + i);
            into.push_back(centre + 1 + (i + 1) % 16);
        }
    }
    // Vertices in target pixels with the local origin at (ox, oy).
    SoftLayer(float ox, float oy) {
        disc(halo, ox - 4, oy + 1, 22, 40, 90, 160, 90, 0);
        disc(discs, ox - 4, oy + 1, 15, 120, 40, 160, 150, 20);
        disc(halo, ox + 9, oy - 3, 18, 160, 60, 40, 70, 0);
        disc(discs, ox + 9, oy - 3, 12, 200, 150, 90, 190, 10);
    }
    std::vector<RasterRun> runs() const {
        return {RasterRun{halo.data(), halo.size(), RasterBlend::Additive},
                RasterRun{discs.data(), discs.size(), RasterBlend::Alpha}};
    }
};

// A picture with something below the layer: a ramp, so a layer blended as if over black shows.
struct Picture {
    int w = 96, h = 72;
    std::vector<uint32_t> px;
    PixelTarget target;
    Picture() : px(static_cast<size_t>(w * h)) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[static_cast<size_t>(y * w + x)] = 0xFF000000u | static_cast<uint32_t>((x * 2) << 16) |
                                                     static_cast<uint32_t>((y * 3) << 8) | 30u;
        target = PixelTarget{px.data(), w, h, w};
    }
};

int channelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)));
    return gap;
}

// The largest colour gap between the layer filled straight at (x, y) and laid over from the cache.
int gapAt(LayerCache& cache, const LayerCache::Key& key, float x, float y, bool& drawn) {
    Picture filled, laid;
    const SoftLayer direct(std::round(x), std::round(y)), kept(x, y);
    for (const RasterRun& r : direct.runs()) filled.target.fill(direct.v.data(), r.indices, r.indexCount, r.blend);
    const std::vector<RasterRun> runs = kept.runs();
    drawn = cache.draw(laid.target, key, {x, y}, kept.v.data(), runs.data(), runs.size());
    int gap = 0;
    for (size_t i = 0; i < filled.px.size(); ++i) gap = std::max(gap, channelGap(filled.px[i], laid.px[i]));
    return gap;
}

LayerCache::Key keyOf(float scale) {
    static const int art = 0;
    return LayerCache::Key{&art, Color{1, 1, 1, 1}, -1, {scale, 0}, {0, -scale}, 0};
}

} // namespace

TEST(LayerCacheTest, LaysTheLayerOverAsFillingItThereWould) {
    // Kept once at the first place, then copied to the others: inside, fractional (lands on the nearest pixel), and
    // cut off at every edge of the picture.
    LayerCache cache;
    const float places[][2] = {{40, 30}, {41.4f, 29.6f}, {12.5f, 33}, {3, 5}, {90, 70}, {-10, 36}, {50, -12}};
    for (const auto& p : places) {
        bool drawn = false;
        EXPECT_LE(gapAt(cache, keyOf(30), p[0], p[1], drawn), 2) << "at " << p[0] << "," << p[1];
        EXPECT_TRUE(drawn);
    }
    EXPECT_EQ(cache.kept(), 1u);
}

TEST(LayerCacheTest, KeepsAFewLayersAndDrawsAChangedOneAgain) {
    // More layers in one frame than are kept: the ones past the limit are left to the fill, rather than putting out
    // a layer the same frame still draws.
    LayerCache cache;
    bool drawn = false;
    cache.beginFrame();
    for (size_t i = 0; i < LayerCache::kMaxLayers + 2; ++i) {
        gapAt(cache, keyOf(10.0f + static_cast<float>(i)), 40, 30, drawn);
        EXPECT_EQ(drawn, i < LayerCache::kMaxLayers) << "layer " << i;
    }
    EXPECT_EQ(cache.kept(), LayerCache::kMaxLayers);
    // A later frame puts out the least used one for a new layer.
    cache.beginFrame();
    EXPECT_LE(gapAt(cache, keyOf(50), 40, 30, drawn), 2);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(cache.kept(), LayerCache::kMaxLayers);

    // The same key with other triangles (a look changed in place) is drawn again rather than copied stale.
    LayerCache fresh;
    gapAt(fresh, keyOf(30), 40, 30, drawn);
    Picture laid, filled;
    SoftLayer moved(40, 30);
    for (RasterVertex& v : moved.v) v.x += 3;
    const std::vector<RasterRun> runs = moved.runs();
    ASSERT_TRUE(fresh.draw(laid.target, keyOf(30), {40, 30}, moved.v.data(), runs.data(), runs.size()));
    for (const RasterRun& r : runs) filled.target.fill(moved.v.data(), r.indices, r.indexCount, r.blend);
    int gap = 0;
    for (size_t i = 0; i < filled.px.size(); ++i) gap = std::max(gap, channelGap(filled.px[i], laid.px[i]));
    EXPECT_LE(gap, 2);
}

TEST(LayerCacheTest, ALayerTooLargeToKeepIsLeftToTheFill) {
    LayerCache cache;
    Picture laid;
    const std::vector<uint32_t> before = laid.px;
    std::vector<RasterVertex> v{vertex(-2000, -2000, 255, 255, 255, 255), vertex(2000, -2000, 255, 255, 255, 255),
                                vertex(0, 2000, 255, 255, 255, 255)};
    std::vector<int> idx{0, 1, 2};
    RasterRun run{idx.data(), idx.size(), RasterBlend::Alpha};
    EXPECT_FALSE(cache.draw(laid.target, keyOf(1), {0, 0}, v.data(), &run, 1));
    EXPECT_EQ(laid.px, before);
    EXPECT_EQ(cache.kept(), 0u);
}
