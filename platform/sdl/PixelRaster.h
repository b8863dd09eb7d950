// Fills coloured triangles straight into 32-bit pixels (0xAARRGGBB, alpha kept opaque), blending as SDL's renderer
// does. SDL's own software path makes and blends a whole scratch surface the size of each triangle's bounding box,
// which costs most of a frame in the busy stages; this walks only the covered pixels.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

struct RasterVertex {
    float x = 0, y = 0;          // target pixels, origin top left; pixel centres at + 0.5
    float r = 0, g = 0, b = 0, a = 0; // 0..255, the colour premultiplied by its alpha
};

enum class RasterBlend : uint8_t { Alpha, Additive };

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0; // pixels per row
    // A layer drawn apart, cleared to 0: the colour stays premultiplied and the alpha byte is the layer's cover.
    bool premultiplied = false;

    void clear(uint32_t argb);
    // Triangles as index triples into `v`. A pixel belongs to a triangle when its centre lies inside; a centre on a
    // shared edge goes to exactly one of the two, so the triangles of one shape never blend a pixel twice.
    void fill(const RasterVertex* v, const int* indices, size_t indexCount, RasterBlend blend);
    // The same, touching only the rows of band `band` of `bands` (strips of rows taken in turn).
    // Lays a premultiplied layer over these pixels with its top left at (x, y), as filling its triangles here
    // would have blended them; the parts outside are cut off.
    void layOver(const PixelTarget& layer, int x, int y);
    void fillBand(const RasterVertex* v, const int* indices, size_t indexCount, RasterBlend blend, int band,
                  int bands);
};

// Lays `count` premultiplied layer pixels over a row of the picture (see PixelTarget::layOver).
void layOverRow(uint32_t* dst, const uint32_t* src, int count);

// One run of triangles of a draw list.
struct RasterRun {
    const int* indices = nullptr;
    size_t indexCount = 0;
    RasterBlend blend = RasterBlend::Alpha;
};

// Fills runs of triangles in order with the target cut into bands of rows, one band per thread. Every band sees
// every run in order, so the picture is the one a single thread draws. The threads live as long as this.
class BandedRaster {
public:
    // `threads` bands (at least one; this thread draws the first).
    explicit BandedRaster(int threads);
    ~BandedRaster();
    BandedRaster(const BandedRaster&) = delete;
    BandedRaster& operator=(const BandedRaster&) = delete;

    // Returns when every band is done.
    void fill(PixelTarget& target, const RasterVertex* v, const RasterRun* runs, size_t runCount);
    int bands() const { return static_cast<int>(workers_.size()) + 1; }

private:
    void work(int band);
    void drawBand(int band);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    uint64_t generation_ = 0;
    int pending_ = 0;
    bool quit_ = false;
    PixelTarget target_;
    const RasterVertex* vertices_ = nullptr;
    const RasterRun* runs_ = nullptr;
    size_t runCount_ = 0;
};
