/*
 * Paints a finished DrawList with SDL, either on screen or into a PNG screenshot. Without a
 * directly writable surface, draw() hands batches of triangles to the renderer and opens the
 * letterbox bars for the backdrop. With one, drawDirect() fills the triangles into the pixels
 * itself and leaves only the texts to SDL, so fills and flushes must alternate in list order. Both
 * paths send points through place() and texts through drawText(), which takes its textures from a
 * cache ordered by the frame of last use. The screenshot function runs a short-lived painter on a
 * surface in memory and encodes the PNG there before the file is replaced.
 */
#if defined(QEL_WITH_SDL)

#include "platform/sdl/SdlPainter.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/core/ReplaceFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace {
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color toSdl(Color c) { return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
// The same rounding without a library call, for the thousands of vertices of a frame (ties may round either way).
Uint8 byteFast(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color toSdlFast(Color c) { return SDL_Color{byteFast(c.r), byteFast(c.g), byteFast(c.b), byteFast(c.a)}; }

// The running hash goes in as `h` and comes back out, so several pieces of data can be chained
// into one value.
uint64_t fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

TTF_Font* openFont(const char* path) {
    // The size given here is only a start; textTexture() sets the wanted one before each
    // rendering.
    TTF_Font* f = TTF_OpenFont(path, 32);
    if (!f) Log::errorOnce({"Cannot open font ", path, ": ", TTF_GetError(), "; texts are not drawn"});
    return f;
}
} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SDL_Surface* surface, int fillThreads) : renderer_(renderer) {
    // Both formats keep red, green and blue at the same bits of a 32-bit pixel, as the raster
    // writes them. A surface that needs locking is turned down because its pixel pointer holds
    // only while locked. draw() chooses its path by surface_.
    if (surface && (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                    surface->format->format == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(surface))
        surface_ = surface;
    if (!TTF_WasInit() && TTF_Init() != 0) Log::error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    if (TTF_WasInit()) {
        regular_ = openFont(fonts::kRegular);
        bold_ = openFont(fonts::kBold);
    }
    // Texts reach the painter laid out with the same fonts, so each is drawn as wide as it was measured.
    metrics_.install();
    vertices_.reserve(8192);
    if (surface_) {
        raster_.reserve(8192);
        runs_.reserve(1024);
        // Filling is split among a few threads; past eight the bands get too thin to pay for the wake-ups.
#if defined(__EMSCRIPTEN__)
        const unsigned cores = 1; // no threads in the browser build
#else
        const unsigned cores = std::thread::hardware_concurrency();
#endif
        // A positive `fillThreads` is taken as it is, without the limit of eight.
        // hardware_concurrency() may return 0 when the count is unknown, which the clamp turns
        // into 1. With 16 cores there are eight bands: seven workers and the calling thread.
        const int threads = fillThreads > 0 ? fillThreads : static_cast<int>(std::clamp(cores, 1u, 8u));
        bands_ = std::make_unique<BandedRaster>(threads);
        layers_ = std::make_unique<LayerCache>();
    }
    // Room for the full cache at once: entries are added only below this limit, so adding one
    // never moves the others.
    cache_.reserve(kMaxCachedTexts);
}

SdlPainter::~SdlPainter() {
    // The textures belong to the renderer, so the painter has to be destroyed before it.
    for (TextEntry& e : cache_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
}

// The quarter turn is clockwise: on a canvas 1920 high, (100, 200) goes to (1720, 100). The shift
// is added after the turn, so it is measured along the axes of the output.
SDL_FPoint SdlPainter::place(Vector2 p, bool quarterTurn) const {
    if (quarterTurn) return SDL_FPoint{canvasHeight_ - p.y + shift_.x, p.x + shift_.y};
    return SDL_FPoint{p.x + shift_.x, p.y + shift_.y};
}

// When this returns false, neither the viewport nor shift_ has been changed and there is nothing
// to restore. Example: a logical size of 1080 x 1920 on a 1920 x 1080 target has scale 0.5625, so
// the target is about 3413 x 1920 logical pixels and the picture starts at x = 1166.
bool SdlPainter::openBars(SDL_Rect& picture, SDL_Rect& savedViewport) {
    int lw = 0, lh = 0, ow = 0, oh = 0;
    float sx = 1, sy = 1;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    if (lw <= 0 || lh <= 0 || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return false;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (sx <= 0 || sy <= 0) return false;
    // The whole target in logical pixels; the picture sits centred in it, as the logical size letterboxes it.
    const float fw = static_cast<float>(ow) / sx, fh = static_cast<float>(oh) / sy;
    const float bx = (fw - static_cast<float>(lw)) * 0.5f, by = (fh - static_cast<float>(lh)) * 0.5f;
    if (bx < 1 && by < 1) return false;
    SDL_RenderGetViewport(renderer_, &savedViewport);
    // Rounded up, so that a fraction of a logical pixel at the right or bottom edge is still
    // covered.
    const SDL_Rect whole{0, 0, static_cast<int>(SDL_ceilf(fw)), static_cast<int>(SDL_ceilf(fh))};
    SDL_RenderSetViewport(renderer_, &whole);
    // From here on coordinates count from the corner of the whole target, and place() needs this
    // shift to put the picture back in the middle. Whole numbers keep it in line with the integer
    // clip rectangle.
    shift_ = {SDL_floorf(bx), SDL_floorf(by)};
    picture = {static_cast<int>(shift_.x), static_cast<int>(shift_.y), lw, lh};
    return true;
}

void SdlPainter::draw(const DrawList& list, bool quarterTurn) {
    ++frame_;
    // Set before anything is placed, since place() turns points by this height.
    canvasHeight_ = static_cast<float>(Screen::height());
    if (surface_) {
        drawDirect(list, quarterTurn);
        return;
    }
    SDL_Color bg = toSdl(list.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // Clearing ignores viewport and clip rectangle, so the bars get the background colour too.
    SDL_RenderClear(renderer_);

    SDL_Rect picture{}, savedViewport{};
    // Has to run before the vertices are placed, because they take in the shift it sets.
    const bool bars = openBars(picture, savedViewport);
    bool clipped = false;
    vertices_.clear();
    for (const DrawVertex& v : list.vertices()) vertices_.push_back(SDL_Vertex{place(v.position, quarterTurn), toSdl(v.color), {0, 0}});

    const auto& cmds = list.commands();
    const int* indices = list.indices().data();
    const int vertexCount = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < cmds.size();) {
        const DrawCommand& c = cmds[i];
        // Only the backdrop reaches into the bars: the tiled looks, or the whole world of a scene of scenery alone.
        const bool backdrop = c.layer >= 0 || (list.sceneryOnly && c.kind <= DrawKind::Trail);
        // The backdrop must be unclipped and everything else clipped, so equal flags mean the clip
        // is wrong for this command. It is changed only then, which keeps the number of state
        // changes low.
        if (bars && clipped == backdrop) {
            SDL_RenderSetClipRect(renderer_, backdrop ? nullptr : &picture);
            clipped = !backdrop;
        }
        if (c.text >= 0) {
            drawText(list.text(c.text), quarterTurn);
            ++i;
            continue;
        }
        // Neighbouring commands with the same blending go in one call; their indices follow each other.
        size_t j = i + 1;
        uint32_t count = c.indexCount;
        // A run ends at a text, at another blend mode, at a gap in the indices or where the clip
        // would change, as one call can have only one of each. Commands with indices 0 to 5 and 6
        // to 8 become one call of nine.
        while (j < cmds.size() && cmds[j].text < 0 && cmds[j].blend == c.blend &&
               cmds[j].firstIndex == c.firstIndex + count &&
               (cmds[j].layer >= 0 || (list.sceneryOnly && cmds[j].kind <= DrawKind::Trail)) == backdrop) {
            count += cmds[j].indexCount;
            ++j;
        }
        SDL_SetRenderDrawBlendMode(renderer_, c.blend == DrawBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        if (count > 0)
            SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), vertexCount, indices + c.firstIndex,
                               static_cast<int>(count));
        i = j;
    }
    if (!bars) return;
    // Clip and viewport go back to what the caller had. The shift must return to zero as well,
    // since a later frame without bars would not reset it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, &savedViewport);
    shift_ = {0, 0};
}

void SdlPainter::drawDirect(const DrawList& list, bool quarterTurn) {
    // The renderer's logical size maps canvas pixels onto the surface; the raster does the same for its triangles.
    float sx = 1, sy = 1;
    SDL_Rect view{};
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderGetViewport(renderer_, &view);
    // SDL gives the pitch in bytes, the raster wants it in pixels of four bytes.
    PixelTarget target{static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch / 4};
    SDL_Color bg = toSdl(list.background);
    target.clear((Uint32{bg.r} << 16) | (Uint32{bg.g} << 8) | Uint32{bg.b});

    raster_.clear();
    for (const DrawVertex& v : list.vertices()) {
        SDL_FPoint p = place(v.position, quarterTurn);
        const SDL_Color c = toSdlFast(v.color);
        const float a = static_cast<float>(c.a);
        // The viewport offset is in logical pixels, so it is added before scaling. Colours are
        // premultiplied as the raster expects: red 200 at alpha 51 becomes 40.
        raster_.push_back(RasterVertex{(p.x + static_cast<float>(view.x)) * sx, (p.y + static_cast<float>(view.y)) * sy,
                                       static_cast<float>(c.r) * a / 255.0f, static_cast<float>(c.g) * a / 255.0f,
                                       static_cast<float>(c.b) * a / 255.0f, a});
    }
    // The same mapping as for the vertices above; the two must agree or a kept layer would land
    // beside its triangles.
    auto toTarget = [&](Vector2 canvas) {
        SDL_FPoint p = place(canvas, quarterTurn);
        return Vector2{(p.x + static_cast<float>(view.x)) * sx, (p.y + static_cast<float>(view.y)) * sy};
    };
    if (layers_) layers_->beginFrame();
    const int* indices = list.indices().data();
    const auto& cmds = list.commands();
    runs_.clear();
    for (size_t i = 0; i < cmds.size(); ++i) {
        const DrawCommand& c = cmds[i];
        if (c.layer >= 0 && layers_) {
            // A tiled repeat comes from the kept layer; what was queued before it is filled first.
            size_t end = i;
            while (end < cmds.size() && cmds[end].layer == c.layer) ++end;
            // Marks where the earlier runs end; the layer's own runs are queued behind them, in
            // case they have to be filled as plain triangles.
            const size_t queued = runs_.size();
            for (size_t k = i; k < end; ++k)
                runs_.push_back(RasterRun{indices + cmds[k].firstIndex, cmds[k].indexCount,
                                          cmds[k].blend == DrawBlend::Additive ? RasterBlend::Additive
                                                                               : RasterBlend::Alpha});
            const DrawLayer& l = list.layer(c.layer);
            const Vector2 origin = toTarget(l.origin);
            // The axes are stored relative to the origin, so a layer that merely moves keeps its
            // key, while another scale or turn changes it.
            LayerCache::Key key{l.art, l.color, l.blend, toTarget(l.origin + l.axisX) - origin,
                                toTarget(l.origin + l.axisZ) - origin, 0};
            for (size_t k = i; k < end; ++k) key.indexCount += cmds[k].indexCount;
            bands_->fill(target, raster_.data(), runs_.data(), queued);
            // If the cache drew the layer, its runs are dropped too. Otherwise only the runs
            // already filled go, and the layer's stay queued in their place in the order.
            if (layers_->draw(target, key, origin, raster_.data(), runs_.data() + queued, end - i)) {
                runs_.clear();
            } else {
                runs_.erase(runs_.begin(), runs_.begin() + static_cast<ptrdiff_t>(queued));
            }
            // The loop's own step then moves on to the first command after the layer.
            i = end - 1;
            continue;
        }
        if (c.text >= 0) {
            // The triangles so far are filled, then the renderer draws the text, before any later triangle lands on
            // top of it.
            bands_->fill(target, raster_.data(), runs_.data(), runs_.size());
            runs_.clear();
            drawText(list.text(c.text), quarterTurn);
            // SDL may hold draw calls back. Without the flush the text could reach the surface
            // after later triangles and cover them.
            SDL_RenderFlush(renderer_);
            continue;
        }
        runs_.push_back(RasterRun{indices + c.firstIndex, c.indexCount,
                                  c.blend == DrawBlend::Additive ? RasterBlend::Additive : RasterBlend::Alpha});
    }
    bands_->fill(target, raster_.data(), runs_.data(), runs_.size());
}

// Finds or makes the texture of a text; null when there is no font or rendering fails. Failures
// are not remembered, so the next draw tries again. The entry returned may be overwritten by a
// later call, so use it at once.
const SdlPainter::TextEntry* SdlPainter::textTexture(const DrawText& t) {
    TTF_Font* font = t.bold ? (bold_ ? bold_ : regular_) : regular_;
    if (!font) return nullptr;
    int size = TextFit::pixelSize(t.fontSize);
    uint64_t h = fnv(1469598103934665603ull, t.text.data(), t.text.size());
    const int32_t extra[3] = {size, t.bold ? 1 : 0, static_cast<int32_t>(t.align)};
    h = fnv(h, extra, sizeof extra);
    // The hash rejects most entries cheaply; the full comparison keeps two texts with the same
    // hash apart.
    for (TextEntry& e : cache_)
        if (e.hash == h && e.size == size && e.bold == t.bold && e.align == t.align && e.text == t.text) {
            e.lastUsed = frame_;
            return &e;
        }

    // Rendered once in white; the vertex colour tints and fades it, so colour changes need no new texture.
    TTF_SetFontSize(font, size);
    // Size and alignment are settings of the shared font, left over from the previous text, so
    // both are set before each rendering.
    TTF_SetFontWrappedAlign(font, t.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : t.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
    // Laid out already: a wrap length of 0 breaks the lines at the text's newlines and nowhere else.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, t.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    int w = s->w, hh = s->h;
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);

    // The new texture already exists here, so a failure above costs no cached entry. A full cache
    // gives up the text unused for longest.
    TextEntry* slot = nullptr;
    if (cache_.size() < kMaxCachedTexts) {
        slot = &cache_.emplace_back();
    } else {
        slot = &*std::min_element(cache_.begin(), cache_.end(),
                                  [](const TextEntry& a, const TextEntry& b) { return a.lastUsed < b.lastUsed; });
        SDL_DestroyTexture(slot->texture);
    }
    // Every field is written, because the slot may still describe the text it held before.
    slot->hash = h;
    slot->text = t.text;
    slot->size = size;
    slot->bold = t.bold;
    slot->align = t.align;
    slot->texture = tex;
    slot->w = w;
    slot->h = hh;
    slot->lastUsed = frame_;
    return slot;
}

void SdlPainter::drawText(const DrawText& t, bool quarterTurn) {
    const TextEntry* e = textTexture(t);
    if (!e) return;
    float w = static_cast<float>(e->w), h = static_cast<float>(e->h);
    // In a box at x = 100 and 300 wide, a text 120 wide starts at 100, 190 or 280 for left, centre
    // and right. One wider than a centring box sticks out equally on both sides.
    float x = t.align == TextAlign::Left ? t.x : t.align == TextAlign::Right ? t.x + t.w - w : t.x + (t.w - w) * 0.5f;
    float y = t.y + (t.h - h) * 0.5f;
    SDL_Color c = toSdl(t.color);
    // A turned text's corners lie in the turned picture and go back onto the canvas first.
    auto corner = [&](float cx, float cy) {
        Vector2 p{cx, cy};
        return place(t.turned ? unturnPoint(p, canvasHeight_) : p, quarterTurn);
    };
    // Each corner keeps its texture coordinate through any turn, so the glyphs turn along with the
    // box.
    SDL_Vertex v[4] = {{corner(x, y), c, {0, 0}},
                       {corner(x + w, y), c, {1, 0}},
                       {corner(x + w, y + h), c, {1, 1}},
                       {corner(x, y + h), c, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, e->texture, v, 4, idx, 6);
}

namespace {
// An SDL stream into memory, so the PNG is whole before any of it reaches the disk.
struct PngSink {
    std::string bytes;
    size_t at = 0;
};
PngSink& sinkOf(SDL_RWops* rw) { return *static_cast<PngSink*>(rw->hidden.unknown.data1); }
Sint64 sinkSize(SDL_RWops* rw) { return static_cast<Sint64>(sinkOf(rw).bytes.size()); }
// Moving past the end is allowed and grows nothing yet; a position before the start sets SDL's
// error and returns -1.
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    PngSink& s = sinkOf(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_END ? sinkSize(rw) : static_cast<Sint64>(s.at);
    if (base + offset < 0) return SDL_SetError("seek before the start of the screenshot");
    s.at = static_cast<size_t>(base + offset);
    return base + offset;
}
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t sinkWrite(SDL_RWops* rw, const void* p, size_t size, size_t count) {
    PngSink& s = sinkOf(rw);
    const size_t n = size * count;
    // Grows only when the write passes the end, so going back to patch earlier bytes keeps those
    // behind them. A gap left by a seek is filled with zeros.
    if (s.bytes.size() < s.at + n) s.bytes.resize(s.at + n);
    std::memcpy(s.bytes.data() + s.at, p, n);
    s.at += n;
    return count;
}
int sinkClose(SDL_RWops*) { return 0; }

bool encodePng(SDL_Surface* surface, std::string& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    PngSink sink;
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    // The stream only points at the local sink, so it must not be used after this function.
    rw->hidden.unknown.data1 = &sink;
    // The 0 leaves the stream open after saving; it is freed by hand below. The bytes are handed
    // over even on failure, so callers have to check the result first.
    bool ok = IMG_SavePNG_RW(surface, rw, 0) == 0;
    SDL_FreeRW(rw);
    png = std::move(sink.bytes);
    return ok;
}
} // namespace

bool saveScreenshotPng(const DrawList& list, const std::string& path, std::string& error, bool quarterTurn) {
    const std::string failed = "cannot write the screenshot " + path + ": ";
    // A quarter turn swaps the sides, so the turned canvas fills the surface exactly.
    const int w = quarterTurn ? Screen::height() : Screen::width(), h = quarterTurn ? Screen::width() : Screen::height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return error = failed + "no surface to draw on (" + SDL_GetError() + ")", false;
    SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface);
    if (!sw) {
        error = failed + "no renderer to draw with (" + SDL_GetError() + ")";
        SDL_FreeSurface(surface);
        return false;
    }
    {
        // The inner scope ends the painter, and with it its textures, before the renderer is
        // destroyed.
        SdlPainter painter(sw, surface);
        painter.draw(list, quarterTurn);
        SDL_RenderPresent(sw);
    }
    SDL_DestroyRenderer(sw);
    std::string png;
    bool encoded = encodePng(surface, png);
    SDL_FreeSurface(surface);
    if (!encoded) return error = failed + "the PNG encoder failed (" + IMG_GetError() + ")", false;
    std::string reason;
    // The target path is touched only now, with the whole PNG in memory, so a failed encoding
    // leaves an earlier file as it was.
    if (!replaceFile(path, png, reason)) return error = failed + reason, false;
    return true;
}

#endif
