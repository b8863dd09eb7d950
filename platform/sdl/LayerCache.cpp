/*
 * Keeps up to kMaxLayers layers as premultiplied pixels and lays them over the target again for as
 * long as their key and first vertex still match. On a miss, draw fills the triangles into a
 * buffer cut to their bounding box, and findSpans notes which stretches of each row hold anything.
 * Hit or miss, layOver then blends those stretches at the rounded origin. The frame number raised
 * by beginFrame decides which layer may be replaced, so it has to advance between frames. When
 * draw returns false the target is untouched and the caller has to fill the triangles itself.
 */
#include "platform/sdl/LayerCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }
bool near(Vector2 a, Vector2 b, float tolerance) { return near(a.x, b.x, tolerance) && near(a.y, b.y, tolerance); }
// Half of one 1/255 step per channel: 0.500 and 0.501 count as equal, 0.500 and 0.503 do not.
bool near(Color a, Color b) {
    constexpr float k = 0.5f / 255.0f;
    return near(a.r, b.r, k) && near(a.g, b.g, k) && near(a.b, b.b, k) && near(a.a, b.a, k);
}
} // namespace

// The art is compared by address, not by content; draw adds a check of the first vertex for that
// reason. A NaN in either key compares as different.
bool LayerCache::same(const Key& a, const Key& b) {
    // Scales a thousandth of a pixel apart draw the same pixels; float noise of a moving map stays well inside that.
    constexpr float kScale = 1.0e-3f;
    return a.art == b.art && a.indexCount == b.indexCount && near(a.color, b.color) && near(a.blend, b.blend, 1.0e-4f) &&
           near(a.axisX, b.axisX, kScale) && near(a.axisZ, b.axisZ, kScale);
}

bool LayerCache::draw(PixelTarget& target, const Key& key, Vector2 origin, const RasterVertex* v, const RasterRun* runs,
                      size_t runCount) {
    // Beyond this a layer's place no longer converts to pixels: it is left to the fill, which clips it.
    constexpr float kFarthest = 1.0e7f;
    if (!target.pixels || runCount == 0 || runs[0].indexCount == 0) return false;
    // Written as negated comparisons so that a NaN origin is refused as well.
    if (!(std::fabs(origin.x) < kFarthest) || !(std::fabs(origin.y) < kFarthest)) return false;
    const RasterVertex& first = v[runs[0].indices[0]];
    const Vector2 firstVertex{first.x - origin.x, first.y - origin.y};
    const int ox = static_cast<int>(std::lround(origin.x)), oy = static_cast<int>(std::lround(origin.y));

    Entry* e = nullptr;
    for (Entry& c : entries_)
        if (same(c.key, key) && near(c.firstVertex, firstVertex, 0.25f)) e = &c;
    if (!e) {
        // The box is measured from the origin and over indexed vertices only; maxIndex tells how
        // many vertices have to be copied below.
        float minX = std::numeric_limits<float>::max(), minY = minX;
        float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
        int maxIndex = 0;
        for (size_t r = 0; r < runCount; ++r)
            for (size_t i = 0; i < runs[r].indexCount; ++i) {
                const int k = runs[r].indices[i];
                maxIndex = std::max(maxIndex, k);
                minX = std::min(minX, v[k].x - origin.x), maxX = std::max(maxX, v[k].x - origin.x);
                minY = std::min(minY, v[k].y - origin.y), maxY = std::max(maxY, v[k].y - origin.y);
            }
        // std::min and std::max pass over a NaN here, so if no coordinate was a number the limits
        // keep their starting extremes and are refused too.
        if (!(std::fabs(minX) < kFarthest) || !(std::fabs(maxX) < kFarthest) || !(std::fabs(minY) < kFarthest) ||
            !(std::fabs(maxY) < kFarthest))
            return false;
        // Leaves an empty margin around the shape: minX -3.2 gives x = -5, and maxX 4.5 then gives
        // w = 5 + 2 + 5 = 12.
        const int x = static_cast<int>(std::floor(minX)) - 1, y = static_cast<int>(std::floor(minY)) - 1;
        const int w = static_cast<int>(std::ceil(maxX)) + 2 - x, h = static_cast<int>(std::ceil(maxY)) + 2 - y;
        // Kept layers stay within a few pictures' worth of memory.
        const long long area = static_cast<long long>(w) * h;
        if (w <= 0 || h <= 0 || w > 16384 || h > 16384 ||
            area > 4LL * std::max(1, target.width) * std::max(1, target.height))
            return false;

        if (entries_.size() < kMaxLayers) {
            e = &entries_.emplace_back();
        } else {
            e = &*std::min_element(entries_.begin(), entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
            // If even the least recently used layer served this frame, all of them did.
            if (e->lastUsed == frame_) return false;
        }
        e->key = key;
        e->x = x, e->y = y, e->w = w, e->h = h;
        e->firstVertex = firstVertex;
        // Zero means uncovered both to the premultiplied fill and to findSpans, so a reused buffer
        // must be wiped.
        e->pixels.assign(static_cast<size_t>(area), 0u);
        // The triangles as they would land with the origin on a pixel's corner.
        shifted_.assign(v, v + maxIndex + 1);
        for (RasterVertex& s : shifted_) {
            // Moves the box's corner to pixel (0, 0): with x = -5, a vertex 3.2 left of the origin
            // lands at 1.8.
            s.x -= origin.x + static_cast<float>(x);
            s.y -= origin.y + static_cast<float>(y);
        }
        PixelTarget layer{e->pixels.data(), w, h, w, true};
        for (size_t r = 0; r < runCount; ++r) layer.fill(shifted_.data(), runs[r].indices, runs[r].indexCount, runs[r].blend);
        findSpans(*e);
    }
    e->lastUsed = frame_;
    layOver(target, *e, ox + e->x, oy + e->y);
    return true;
}

void LayerCache::findSpans(Entry& e) {
    // Empty gaps shorter than this stay inside a span; skipping them costs more than laying them over.
    constexpr int kGap = 16;
    e.spans.clear();
    e.rowSpans.clear();
    for (int row = 0; row < e.h; ++row) {
        e.rowSpans.push_back(static_cast<int>(e.spans.size()));
        const uint32_t* px = e.pixels.data() + static_cast<ptrdiff_t>(row) * e.w;
        int col = 0;
        while (col < e.w) {
            while (col < e.w && px[col] == 0) ++col;
            if (col == e.w) break;
            const int from = col;
            int last = col;
            // Runs on until kGap empty pixels follow the last covered one. With pixels 3 to 5
            // covered, another at 21 joins the span, while one at 22 starts a new span.
            for (; col < e.w && col - last <= kGap; ++col)
                if (px[col] != 0) last = col;
            e.spans.push_back(Entry::Span{from, last + 1});
            col = last + 1;
        }
    }
    // The closing entry lets layOver read the end of the last row's spans like that of the others.
    e.rowSpans.push_back(static_cast<int>(e.spans.size()));
}

void LayerCache::layOver(PixelTarget& target, const Entry& e, int x, int y) {
    // Limits in the layer's own columns and rows: at x = -10 the first ten columns are cut off. A
    // layer wholly outside leaves nothing to draw.
    const int fromX = std::max(0, -x), toX = std::min(e.w, target.width - x);
    const int fromY = std::max(0, -y), toY = std::min(e.h, target.height - y);
    for (int row = fromY; row < toY; ++row) {
        uint32_t* dst = target.pixels + static_cast<ptrdiff_t>(row + y) * target.pitch + x;
        const uint32_t* src = e.pixels.data() + static_cast<ptrdiff_t>(row) * e.w;
        for (int i = e.rowSpans[static_cast<size_t>(row)]; i < e.rowSpans[static_cast<size_t>(row) + 1]; ++i) {
            const Entry::Span& s = e.spans[static_cast<size_t>(i)];
            const int from = std::max(s.from, fromX), to = std::min(s.to, toX);
            if (from < to) layOverRow(dst + from, src + from, to - from);
        }
    }
}
