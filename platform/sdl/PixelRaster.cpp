#include "platform/sdl/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr float kFixed = 65536.0f;
constexpr float kFar = 1.0e7f;   // beyond any target; keeps float to int conversions defined
constexpr int kBandRows = 8;      // bands interleave in strips of this many rows, so busy parts of the picture are shared

// The first pixel whose centre is at or right of (or below) x.
inline int firstCentre(float x) {
    // A broken (NaN) coordinate lies beyond the target, so nothing is filled for it.
    x = std::isnan(x) ? kFar : std::clamp(x - 0.5f, -kFar, kFar);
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
    static constexpr bool kAddsOnly = false;
    static inline uint32_t mix(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        const uint32_t inv = 255u - a;
        const uint32_t rb = scaleRedBlue(d, inv), gg = scaleGreen(d, inv);
        return kOpaque | (sat((rb >> 16) + r) << 16) | (sat(gg + g) << 8) | sat((rb & 0xFFu) + b);
    }
};
struct AddOp {
    // Adding less than one step of any channel leaves the pixel as it was.
    static constexpr bool kAddsOnly = true;
    static inline uint32_t mix(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t) {
        return kOpaque | (sat(((d >> 16) & 0xFFu) + r) << 16) | (sat(((d >> 8) & 0xFFu) + g) << 8) |
               sat((d & 0xFFu) + b);
    }
};

// The same blends on a layer drawn apart: its alpha byte keeps the share of whatever lies below that shows through
// (255 minus it), so laying the layer over a picture later gives what drawing it there would have.
inline uint32_t scaleByte(uint32_t v, uint32_t k) {
    const uint32_t p = v * k;
    return (p + 1u + (p >> 8)) >> 8;
}
struct AlphaKeepOp {
    static constexpr bool kAddsOnly = false;
    static inline uint32_t mix(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        const uint32_t inv = 255u - a;
        return (sat(scaleByte(d >> 24, inv) + a) << 24) | (AlphaOp::mix(d, r, g, b, a) & 0x00FFFFFFu);
    }
};
struct AddKeepOp {
    static constexpr bool kAddsOnly = true;
    static inline uint32_t mix(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        return (d & kOpaque) | (AddOp::mix(d, r, g, b, a) & 0x00FFFFFFu);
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

// Whether any of the rows from `first` up to `end` belongs to the band; most triangles are small and touch one or two.
inline bool touchesBand(int first, int end, int band, int bands) {
    if (bands <= 1) return true;
    const int from = first / kBandRows, to = (end - 1) / kBandRows;
    if (to - from + 1 >= bands) return true;
    for (int strip = from; strip <= to; ++strip)
        if (strip % bands == band) return true;
    return false;
}

template <class Op>
void fillOne(PixelTarget& t, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, int band,
             int bands) {
    if (a.a <= 0 && b.a <= 0 && c.a <= 0) return;
    if (Op::kAddsOnly && std::max({a.r, a.g, a.b, b.r, b.g, b.b, c.r, c.g, c.b}) < 1.0f) return;
    const RasterVertex* v0 = &a;
    const RasterVertex* v1 = &b;
    const RasterVertex* v2 = &c;
    if (v1->y < v0->y) std::swap(v0, v1);
    if (v2->y < v1->y) std::swap(v1, v2);
    if (v1->y < v0->y) std::swap(v0, v1);
    if (!(v2->y > v0->y)) return; // flat, or not a number

    const int rowFirst = std::max(0, firstCentre(v0->y));
    const int rowEnd = std::min(t.height, firstCentre(v2->y));
    if (rowFirst >= rowEnd || !touchesBand(rowFirst, rowEnd, band, bands)) return;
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

    // The band's strips, from the first that reaches the triangle.
    const int stripStep = kBandRows * bands;
    int stripTop = band * kBandRows + (rowFirst / stripStep) * stripStep;
    if (stripTop + kBandRows <= rowFirst) stripTop += stripStep;
    for (int row = std::max(rowFirst, stripTop); row < rowEnd; ++row) {
        if (row >= stripTop + kBandRows) {
            stripTop += stripStep;
            row = stripTop;
            if (row >= rowEnd) break;
        }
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
        const float perPixel = last > 0 ? kFixed / last : 0.0f;
        int value[4], step[4];
        for (int k = 0; k < 4; ++k) {
            const float from = std::clamp(base[k] + gx[k] * dx + gy[k] * dy, 0.0f, 255.0f);
            const float to = std::clamp(base[k] + gx[k] * (dx + last) + gy[k] * dy, 0.0f, 255.0f);
            value[k] = static_cast<int>(from * kFixed);
            step[k] = static_cast<int>((to - from) * perPixel);
        }
        // A faint stretch of an added halo rounds to nothing from end to end.
        if (Op::kAddsOnly && (value[0] | value[1] | value[2]) < 65536 &&
            ((value[0] + step[0] * static_cast<int>(last)) | (value[1] + step[1] * static_cast<int>(last)) |
             (value[2] + step[2] * static_cast<int>(last))) < 65536)
            continue;
        // Locals rather than the arrays, so the loop keeps them in registers.
        int vr = value[0], vg = value[1], vb = value[2], va = value[3];
        const int sr = step[0], sg = step[1], sb = step[2], sa = step[3];
        if (Op::kAddsOnly) {
            // Adding needs only the premultiplied colour.
            for (int x = first; x < end; ++x, vr += sr, vg += sg, vb += sb)
                px[x] = Op::mix(px[x], static_cast<uint32_t>(vr) >> 16, static_cast<uint32_t>(vg) >> 16,
                                static_cast<uint32_t>(vb) >> 16, 0);
            continue;
        }
        for (int x = first; x < end; ++x, vr += sr, vg += sg, vb += sb, va += sa) {
            const uint32_t al = static_cast<uint32_t>(va) >> 16;
            if (al == 0) continue;
            px[x] = Op::mix(px[x], static_cast<uint32_t>(vr) >> 16, static_cast<uint32_t>(vg) >> 16,
                            static_cast<uint32_t>(vb) >> 16, al);
        }
    }
}
} // namespace

void PixelTarget::clear(uint32_t argb) {
    for (int y = 0; y < height; ++y) std::fill_n(pixels + static_cast<ptrdiff_t>(y) * pitch, width, argb | kOpaque);
}

void PixelTarget::fill(const RasterVertex* v, const int* indices, size_t indexCount, RasterBlend blend) {
    fillBand(v, indices, indexCount, blend, 0, 1);
}

void PixelTarget::fillBand(const RasterVertex* v, const int* indices, size_t indexCount, RasterBlend blend, int band,
                           int bands) {
    if (!pixels || width <= 0 || height <= 0 || bands < 1 || band < 0 || band >= bands) return;
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const RasterVertex &a = v[indices[i]], &b = v[indices[i + 1]], &c = v[indices[i + 2]];
        if (premultiplied) {
            if (blend == RasterBlend::Additive)
                fillOne<AddKeepOp>(*this, a, b, c, band, bands);
            else
                fillOne<AlphaKeepOp>(*this, a, b, c, band, bands);
        } else if (blend == RasterBlend::Additive) {
            fillOne<AddOp>(*this, a, b, c, band, bands);
        } else {
            fillOne<AlphaOp>(*this, a, b, c, band, bands);
        }
    }
}

void layOverRow(uint32_t* dst, const uint32_t* src, int count) {
    int col = 0;
#if defined(__SSE2__)
    // Four pixels at a time with the same arithmetic: each byte of the destination times 255 minus the layer's
    // alpha, divided by 255 as scaleByte does, then the layer's colour added with saturation.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    for (; col + 4 <= count; col += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + col));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) == 0xFFFF) continue;
        __m128i* at = reinterpret_cast<__m128i*>(dst + col);
        const __m128i d = _mm_loadu_si128(at);
        auto half = [&](__m128i d16, __m128i s16) {
            __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
            a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i x = _mm_mullo_epi16(d16, _mm_sub_epi16(full, a));
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        };
        const __m128i lo = half(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
        _mm_storeu_si128(at, _mm_or_si128(_mm_adds_epu8(_mm_packus_epi16(lo, hi), s), opaque));
    }
#endif
    for (; col < count; ++col) {
        const uint32_t s = src[col];
        if (s == 0) continue;
        dst[col] = AlphaOp::mix(dst[col], (s >> 16) & 0xFFu, (s >> 8) & 0xFFu, s & 0xFFu, s >> 24);
    }
}

void PixelTarget::layOver(const PixelTarget& layer, int x, int y) {
    if (!pixels || !layer.pixels) return;
    const int fromX = std::max(0, -x), toX = std::min(layer.width, width - x);
    const int fromY = std::max(0, -y), toY = std::min(layer.height, height - y);
    if (fromX >= toX) return;
    for (int row = fromY; row < toY; ++row)
        layOverRow(pixels + static_cast<ptrdiff_t>(row + y) * pitch + x + fromX,
                   layer.pixels + static_cast<ptrdiff_t>(row) * layer.pitch + fromX, toX - fromX);
}

BandedRaster::BandedRaster(int threads) {
    const int n = std::max(1, threads);
    workers_.reserve(static_cast<size_t>(n - 1));
    for (int i = 1; i < n; ++i) workers_.emplace_back([this, i] { work(i); });
}

BandedRaster::~BandedRaster() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    start_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void BandedRaster::drawBand(int band) {
    for (size_t i = 0; i < runCount_; ++i)
        target_.fillBand(vertices_, runs_[i].indices, runs_[i].indexCount, runs_[i].blend, band, bands());
}

void BandedRaster::work(int band) {
    uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            start_.wait(lock, [&] { return quit_ || generation_ != seen; });
            if (quit_) return;
            seen = generation_;
        }
        drawBand(band);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --pending_;
        }
        done_.notify_one();
    }
}

void BandedRaster::fill(PixelTarget& target, const RasterVertex* v, const RasterRun* runs, size_t runCount) {
    if (runCount == 0) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        target_ = target;
        vertices_ = v;
        runs_ = runs;
        runCount_ = runCount;
        pending_ = static_cast<int>(workers_.size());
        ++generation_;
    }
    start_.notify_all();
    drawBand(0);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return pending_ == 0; });
}
