// Repeats of scrolled background layers drawn once and laid over the picture after. A nebula of large soft discs
// costs most of a software frame to fill; copying its pixels costs a small part of that. A layer is drawn again
// only when its look, colour or scale changes (a resized window), and a few layers are kept at most.
#pragma once

#include "engine/core/Math.h"
#include "platform/sdl/PixelRaster.h"

#include <cstdint>
#include <vector>

class LayerCache {
public:
    struct Key {
        const void* art = nullptr;
        Color color;
        float blend = -1;
        Vector2 axisX, axisZ; // target pixels per local unit
        size_t indexCount = 0;
    };

    // Draws the runs of one repeat (vertices in target pixels), whose local origin lands at `origin`: from the kept
    // pixels when `key` was drawn before, else drawn now and kept. The repeat lands on whole pixels, at most half a
    // pixel from where its triangles would. False, drawing nothing, when it is too large to keep or every kept
    // layer is in use this frame.
    bool draw(PixelTarget& target, const Key& key, Vector2 origin, const RasterVertex* v, const RasterRun* runs,
              size_t runCount);

    // Called once a frame: a layer kept for this frame is never put out for another one in the same frame, so more
    // layers than are kept fall back to the fill rather than drawing each other out every frame.
    void beginFrame() { ++frame_; }

    size_t kept() const { return entries_.size(); }
    static constexpr size_t kMaxLayers = 4;

private:
    struct Entry {
        Key key;
        int x = 0, y = 0; // top left relative to the origin's pixel
        int w = 0, h = 0;
        Vector2 firstVertex; // where the first vertex lies from the origin, to tell a changed look
        std::vector<uint32_t> pixels;
        // The covered stretches of each row: a sky of stars is mostly empty, and its empty parts are not visited.
        struct Span {
            int from, to;
        };
        std::vector<Span> spans;
        std::vector<int> rowSpans; // index of each row's first span, and one past the last row's
        uint64_t lastUsed = 0;
    };
    static bool same(const Key& a, const Key& b);
    static void findSpans(Entry& e);
    static void layOver(PixelTarget& target, const Entry& e, int x, int y);

    std::vector<Entry> entries_;
    std::vector<RasterVertex> shifted_;
    uint64_t frame_ = 0;
};
