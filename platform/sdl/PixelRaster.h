// Fills coloured triangles straight into 32-bit pixels (0xAARRGGBB, alpha kept opaque), blending as SDL's renderer
// does. SDL's own software path makes and blends a whole scratch surface the size of each triangle's bounding box,
// which costs most of a frame in the busy stages; this walks only the covered pixels.
#pragma once

#include <cstddef>
#include <cstdint>

struct RasterVertex {
    float x = 0, y = 0;          // target pixels, origin top left; pixel centres at + 0.5
    float r = 0, g = 0, b = 0, a = 0; // 0..255, the colour premultiplied by its alpha
};

enum class RasterBlend : uint8_t { Alpha, Additive };

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0; // pixels per row

    void clear(uint32_t argb);
    // Triangles as index triples into `v`. A pixel belongs to a triangle when its centre lies inside; a centre on a
    // shared edge goes to exactly one of the two, so the triangles of one shape never blend a pixel twice.
    void fill(const RasterVertex* v, const int* indices, size_t indexCount, RasterBlend blend);
};
