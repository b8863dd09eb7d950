#include "platform/sdl/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr float kFixed = 65536.0f;
constexpr float kFar = 1.0e7f; // beyond any target; keeps float to int conversions defined

// The first pixel whose centre is at or right of (or below) x.
inline int firstCentre(float x) {
    x = std::clamp(x - 0.5f, -kFar, kFar);
    const int i = static_cast<int>(x);
    return i + (x > static_cast<float>(i) ? 1 : 0);
}

// v / 255 rounded down (as SDL's blitters divide) for v in 0..65025, on the red and blue bytes at once.
inline uint32_t scaleRedBlue(uint32_t px, uint32_t k) {
    uint32_t rb = (px & 0x00FF00FFu) * k;
    return ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}
inline uint32_t scaleGreen(uint32_t px, uint32_t k) {
    uint32_t g = ((px >> 8) & 0xFFu) * k;
    return ((g + 1u + (g >> 8)) >> 8) & 0xFFu;
}
inline uint32_t sat(uint32_t v) { return v > 255u ? 255u : v; }

// As SDL's blitters: the premultiplied source laid over the destination, or added to it.
struct AlphaOp {
    static inline uint32_t mix(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        const uint32_t inv = 255u - a;
        const uint32_t rb = scaleRedBlue(d, inv), gg = scaleGreen(d, inv);
        return kOpaque | (sat((rb >> 16) + r) << 16) | (sat(gg + g) << 8) | sat((rb & 0xFFu) + b);
    }
};
struct AddOp {
    static inline uint32_t mix(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t) {
        return kOpaque | (sat(((d >> 16) & 0xFFu) + r) << 16) | (sat(((d >> 8) & 0xFFu) + g) << 8) |
               sat((d & 0xFFu) + b);
    }
};

inline uint32_t toByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f)); }

// The x where the edge from p down to q crosses height y. Both triangles of a shared edge see its ends in the same
// order and compute the same x, so their spans meet without a gap or an overlap.
struct Edge {
    float x, y, slope;
    float at(float yc) const { return x + (yc - y) * slope; }
};
inline Edge edge(const RasterVertex& p, const RasterVertex& q) {
    return Edge{p.x, p.y, q.y > p.y ? (q.x - p.x) / (q.y - p.y) : 0.0f};
}

template <class Op>
void fillOne(PixelTarget& t, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    if (a.a <= 0 && b.a <= 0 && c.a <= 0) return;
    const RasterVertex* v0 = &a;
    const RasterVertex* v1 = &b;
    const RasterVertex* v2 = &c;
    if (v1->y < v0->y) std::swap(v0, v1);
    if (v2->y < v1->y) std::swap(v1, v2);
    if (v1->y < v0->y) std::swap(v0, v1);
    if (!(v2->y > v0->y)) return; // flat, or not a number

    const int rowFirst = std::max(0, firstCentre(v0->y));
    const int rowEnd = std::min(t.height, firstCentre(v2->y));
    if (rowFirst >= rowEnd) return;
    const float minX = std::min({v0->x, v1->x, v2->x}), maxX = std::max({v0->x, v1->x, v2->x});
    if (firstCentre(maxX) <= 0 || firstCentre(minX) >= t.width) return;

    const float e1x = v1->x - v0->x, e1y = v1->y - v0->y, e2x = v2->x - v0->x, e2y = v2->y - v0->y;
    const float det = e1x * e2y - e2x * e1y;
    if (det == 0 || !std::isfinite(det)) return;

    const Edge longEdge = edge(*v0, *v2), upper = edge(*v0, *v1), lower = edge(*v1, *v2);
    const bool uniform = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b &&
                         a.a == b.a && a.a == c.a;
    const uint32_t ur = toByte(a.r), ug = toByte(a.g), ub = toByte(a.b), ua = toByte(a.a);
    if (uniform && ua == 0) return;
    // Colour planes over the triangle (premultiplied channels and alpha).
    float base[4] = {v0->r, v0->g, v0->b, v0->a}, gx[4] = {}, gy[4] = {};
    if (!uniform) {
        const float inv = 1.0f / det;
        const float d1[4] = {v1->r - v0->r, v1->g - v0->g, v1->b - v0->b, v1->a - v0->a};
        const float d2[4] = {v2->r - v0->r, v2->g - v0->g, v2->b - v0->b, v2->a - v0->a};
        for (int k = 0; k < 4; ++k) {
            gx[k] = (d1[k] * e2y - d2[k] * e1y) * inv;
            gy[k] = (d2[k] * e1x - d1[k] * e2x) * inv;
        }
    }

    for (int row = rowFirst; row < rowEnd; ++row) {
        const float yc = static_cast<float>(row) + 0.5f;
        float xl = longEdge.at(yc);
        float xr = yc < v1->y ? upper.at(yc) : lower.at(yc);
        if (xr < xl) std::swap(xl, xr);
        const int first = std::max(0, firstCentre(xl));
        const int end = std::min(t.width, firstCentre(xr));
        if (first >= end) continue;
        uint32_t* px = t.pixels + static_cast<ptrdiff_t>(row) * t.pitch;
        if (uniform) {
            for (int x = first; x < end; ++x) px[x] = Op::mix(px[x], ur, ug, ub, ua);
            continue;
        }
        // The span's ends lie inside the triangle, so their colours are in range even for a sliver whose planes
        // are steep; stepping from one to the other stays between them.
        const float dx = static_cast<float>(first) + 0.5f - v0->x, dy = yc - v0->y;
        const float last = static_cast<float>(end - 1 - first);
        int value[4], step[4];
        for (int k = 0; k < 4; ++k) {
            const float from = std::clamp(base[k] + gx[k] * dx + gy[k] * dy, 0.0f, 255.0f);
            const float to = std::clamp(base[k] + gx[k] * (dx + last) + gy[k] * dy, 0.0f, 255.0f);
            value[k] = static_cast<int>(from * kFixed);
            step[k] = last > 0 ? static_cast<int>((to - from) / last * kFixed) : 0;
        }
        for (int x = first; x < end; ++x) {
            const uint32_t al = static_cast<uint32_t>(value[3] >> 16);
            if (al != 0)
                px[x] = Op::mix(px[x], static_cast<uint32_t>(value[0] >> 16), static_cast<uint32_t>(value[1] >> 16),
                                static_cast<uint32_t>(value[2] >> 16), std::min(al, 255u));
            for (int k = 0; k < 4; ++k) value[k] += step[k];
        }
    }
}
} // namespace

void PixelTarget::clear(uint32_t argb) {
    for (int y = 0; y < height; ++y) std::fill_n(pixels + static_cast<ptrdiff_t>(y) * pitch, width, argb | kOpaque);
}

void PixelTarget::fill(const RasterVertex* v, const int* indices, size_t indexCount, RasterBlend blend) {
    if (!pixels || width <= 0 || height <= 0) return;
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const RasterVertex &a = v[indices[i]], &b = v[indices[i + 1]], &c = v[indices[i + 2]];
        if (blend == RasterBlend::Additive)
            fillOne<AddOp>(*this, a, b, c);
        else
            fillOne<AlphaOp>(*this, a, b, c);
    }
}
