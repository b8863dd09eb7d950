/*
 * Fills a draw list into a surface on the processor and hands the pixels to the window's renderer.
 * draw() works out the size, fit() makes or keeps the surface, its renderer, the texture and the
 * painter as one set, and release() drops them together, so between calls a non-null surface_
 * means the whole set exists. The texture belongs to window_, which must therefore outlive this
 * object. Presenting is left to the caller.
 */
#if defined(QEL_WITH_SDL)

#include "platform/sdl/SoftwareFrame.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

SoftwareFrame::~SoftwareFrame() { release(); }

void SoftwareFrame::release() {
    // Users go before what they use: the painter was given software_ and surface_, and the
    // software renderer draws into the surface.
    painter_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (software_) SDL_DestroyRenderer(software_);
    if (surface_) SDL_FreeSurface(surface_);
    texture_ = nullptr;
    software_ = nullptr;
    surface_ = nullptr;
}

// Made again only when the window's size or turn changes, never in a steady frame.
bool SoftwareFrame::fit(int w, int h, bool quarterTurn) {
    if (surface_ && surface_->w == w && surface_->h == h && turned_ == quarterTurn) return true;
    release();
    turned_ = quarterTurn;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) software_ = SDL_CreateSoftwareRenderer(surface_);
    if (software_)
        texture_ = SDL_CreateTexture(window_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    // Each step runs only if the one before it worked, so a null texture_ covers all three
    // failures.
    if (!texture_) {
        Log::errorOnce({"Cannot draw the window's picture in software (", SDL_GetError(),
                        "); the window's renderer draws it"});
        release();
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    const int lw = quarterTurn ? Screen::height() : Screen::width(), lh = quarterTurn ? Screen::width() : Screen::height();
    SDL_RenderSetLogicalSize(software_, lw, lh);
    const char* threads = SDL_getenv("QEL_FILL_THREADS");
    // Text that is no number reads as 0 and becomes 1 thread; 20 becomes 8.
    painter_ = std::make_unique<SdlPainter>(software_, surface_, threads ? std::clamp(SDL_atoi(threads), 1, 8) : 1);
    return true;
}

bool SoftwareFrame::draw(const DrawList& list, bool quarterTurn) {
    // The picture has the pixels of the window's letterboxed canvas, so nothing is scaled on the way.
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(window_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return false;
    const float lw = static_cast<float>(quarterTurn ? Screen::height() : Screen::width());
    const float lh = static_cast<float>(quarterTurn ? Screen::width() : Screen::height());
    // The smaller ratio fits both sides: a 1000 by 2000 canvas in a 1000 by 3000 output gives 1,
    // not 1.5.
    const float scale = std::min(static_cast<float>(ow) / lw, static_cast<float>(oh) / lh);
    const int w = std::max(1, static_cast<int>(std::lround(lw * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(lh * scale)));
    if (!fit(w, h, quarterTurn)) return false;

    painter_->draw(list, quarterTurn);
    // SDL queues drawing commands; without the flush the pixels read next could lack some of them.
    SDL_RenderFlush(software_);
    if (SDL_UpdateTexture(texture_, nullptr, surface_->pixels, surface_->pitch) != 0) return false;
    SDL_SetRenderDrawColor(window_, 0, 0, 0, 255);
    SDL_RenderClear(window_);
    SDL_RenderCopy(window_, texture_, nullptr, nullptr);
    return true;
}

#endif
