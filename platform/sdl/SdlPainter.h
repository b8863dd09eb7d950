// Draws a draw list with an SDL renderer: the window's, or a software one for screenshots.
#pragma once

#if defined(QEL_WITH_SDL)

#include "engine/render/DrawList.h"
#include "platform/sdl/LayerCache.h"
#include "platform/sdl/PixelRaster.h"
#include "platform/sdl/TtfMetrics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SdlPainter {
public:
    // Uses `renderer` without owning it; opens its own fonts (TTF must be initialised). When `surface` is the
    // 32-bit surface a software renderer draws on, triangles are filled straight into its pixels and only texts go
    // through the renderer, by `fillThreads` threads (0: as many as help on this machine).
    explicit SdlPainter(SDL_Renderer* renderer, SDL_Surface* surface = nullptr, int fillThreads = 0);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears and draws the list. A quarter turn rotates the portrait canvas clockwise onto a landscape target
    // (canvas top to the right), for the desktop window of landscape scenes. On a target of another shape than the
    // renderer's logical picture, the scene's tiled backdrop (the whole world, for a scene of scenery alone) runs on
    // into the bars beside it; everything else keeps to the picture.
    void draw(const DrawList& list, bool quarterTurn);

    size_t cachedTexts() const { return cache_.size(); }
    size_t keptLayers() const { return layers_ ? layers_->kept() : 0; }
    static constexpr size_t kMaxCachedTexts = 192;

private:
    struct TextEntry {
        uint64_t hash = 0;
        std::string text;
        int size = 0;
        bool bold = false;
        TextAlign align = TextAlign::Center;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    const TextEntry* textTexture(const DrawText& t);
    void drawText(const DrawText& t, bool quarterTurn);
    SDL_FPoint place(Vector2 p, bool quarterTurn) const;
    void drawDirect(const DrawList& list, bool quarterTurn);
    // Opens the whole target to drawing, the picture where the logical size puts it; false when it has no bars.
    bool openBars(SDL_Rect& picture, SDL_Rect& savedViewport);

    SDL_Renderer* renderer_;
    TtfMetrics metrics_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<RasterVertex> raster_;
    std::vector<RasterRun> runs_;
    std::unique_ptr<BandedRaster> bands_;
    std::unique_ptr<LayerCache> layers_;
    std::vector<TextEntry> cache_;
    uint64_t frame_ = 0;
    float canvasHeight_ = 1920;
    SDL_FPoint shift_{0, 0}; // the picture's corner in the opened target, in logical pixels
};

// Renders the list on a software surface of the canvas size (turned a quarter, as the desktop window shows landscape
// scenes, when `quarterTurn`) and writes it as PNG, whole or not at all; false with
// "cannot write the screenshot PATH: reason" when it cannot.
bool saveScreenshotPng(const DrawList& list, const std::string& path, std::string& error, bool quarterTurn = false);

#endif
