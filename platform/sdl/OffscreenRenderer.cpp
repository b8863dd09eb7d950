#include "platform/sdl/OffscreenRenderer.h"

#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"

#if defined(QEL_WITH_SDL)
#include "platform/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

struct OffscreenRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    // Set only when this object did the starting, so the destructor leaves alone what others had
    // running.
    bool videoStarted = false, fontsStarted = false;
    std::unique_ptr<SdlPainter> painter;
    SceneRenderer scene;
    DrawList list;

    // Users go before what they use: the painter and texture before the renderer, the renderer
    // before its window or surface. Null checks cover an open that stopped halfway.
    ~Impl() {
        painter.reset();
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
        if (fontsStarted) TTF_Quit();
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

OffscreenRenderer::OffscreenRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::open(Kind kind, int width, int height, std::string& error) {
    Impl& m = *impl_;
    if (kind == Kind::Software) {
        // No video subsystem is started for this kind. If the surface fails, the renderer stays
        // null and the shared check below reports it.
        m.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (m.surface) m.renderer = SDL_CreateSoftwareRenderer(m.surface);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return error = std::string("no video: ") + SDL_GetError(), false;
        m.videoStarted = true;
        m.window = SDL_CreateWindow("qel-offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        if (!m.window) return error = std::string("no window: ") + SDL_GetError(), false;
        // No vsync: the measure is how fast frames can be drawn, not how often a screen shows them.
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (m.renderer) {
            // A software renderer would pass its timings off as accelerated ones, so it is
            // refused.
            SDL_RendererInfo info{};
            if (SDL_GetRendererInfo(m.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
                return error = "the only renderer here is the software one", false;
            // Frames go into this texture at the requested size, not into the hidden window.
            m.target = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
            if (!m.target || SDL_SetRenderTarget(m.renderer, m.target) != 0)
                return error = std::string("no render target: ") + SDL_GetError(), false;
        }
    }
    if (!m.renderer) return error = std::string("no renderer: ") + SDL_GetError(), false;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) return error = std::string("no fonts: ") + TTF_GetError(), false;
        m.fontsStarted = true;
    }
    // The painter draws in Screen units, and SDL scales them to the real target size.
    SDL_RenderSetLogicalSize(m.renderer, Screen::width(), Screen::height());
    m.painter = std::make_unique<SdlPainter>(m.renderer, m.surface);
    return true;
}

void OffscreenRenderer::drawFrame() {
    Impl& m = *impl_;
    m.scene.build(m.list);
    m.painter->draw(m.list, false);
    SDL_RenderPresent(m.renderer);
    // The accelerated renderer queues its work; reading a pixel back waits until the frame is really drawn.
    if (m.target) {
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        // The pixel's value is not used; 4 is the row length in bytes of a single ARGB pixel.
        SDL_RenderReadPixels(m.renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
}

// Also works before open, when there is no renderer and the answer is "none".
std::string OffscreenRenderer::name() const {
    SDL_RendererInfo info{};
    if (!impl_->renderer || SDL_GetRendererInfo(impl_->renderer, &info) != 0) return "none";
    return info.name;
}

#else

struct OffscreenRenderer::Impl {};
OffscreenRenderer::OffscreenRenderer() : impl_(std::make_unique<Impl>()) {}
OffscreenRenderer::~OffscreenRenderer() = default;
bool OffscreenRenderer::open(Kind, int, int, std::string& error) {
    error = "this build has no SDL";
    return false;
}
void OffscreenRenderer::drawFrame() {}
std::string OffscreenRenderer::name() const { return "none"; }

#endif
