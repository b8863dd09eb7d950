// The window's painter on a target of another shape than its 9:16 picture: the scene's tiled backdrop runs on into
// the bars, everything else keeps to the picture, and the renderer is left as it was found.
#if defined(QEL_WITH_SDL)

#include "platform/sdl/SdlPainter.h"

#include <gtest/gtest.h>

namespace {
struct Target {
    const char* name;
    int w, h;
    int barX, barY; // a point in a bar (or in the picture's corner when there is none)
    bool scenery;   // the whole world is scenery
    Uint8 r, g, b;  // the colour seen there
};

Uint32 pixel(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}
} // namespace

TEST(SdlPainterTest, OnlyTheBackdropReachesIntoTheBars) {
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    const Target targets[] = {
        {"a tall phone, bars above and below", 412, 915, 200, 20, false, 255, 0, 0},
        {"a wide screen, bars at the sides", 915, 412, 20, 200, false, 255, 0, 0},
        {"a tall phone in a room of scenery", 412, 915, 200, 20, true, 0, 0, 255},
        {"the picture's own shape", 540, 960, 2, 2, false, 0, 255, 0},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, t.w, t.h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(r, nullptr);
        SDL_RenderSetLogicalSize(r, 1080, 1920);
        SDL_Rect before{};
        SDL_RenderGetViewport(r, &before);
        {
            SdlPainter painter(r); // no surface: the renderer's own path, as the browser draws
            DrawList list;
            list.background = {0, 0, 0, 1};
            // Every rectangle overruns the picture on every side; only the backdrop's, and the world's in a scene of
            // scenery, may show beyond it. The interface keeps to the picture.
            list.sceneryOnly = t.scenery;
            list.beginLayer(DrawLayer{});
            list.begin(DrawKind::Shape, DrawBlend::Alpha, nullptr);
            list.addRect(-3000, -3000, 7080, 7920, {1, 0, 0, 1});
            list.end();
            list.endLayer();
            list.begin(DrawKind::Shape, DrawBlend::Alpha, nullptr);
            list.addRect(-3000, -3000, 7080, 7920, {0, 0, 1, 1});
            list.end();
            list.begin(DrawKind::UiImage, DrawBlend::Alpha, nullptr);
            list.addRect(-3000, -3000, 7080, 7920, {0, 1, 0, 1});
            list.end();
            painter.draw(list, false);
        }
        SDL_RenderPresent(r);
        const Uint32 seen = SDL_MapRGB(surface->format, t.r, t.g, t.b), ui = SDL_MapRGB(surface->format, 0, 255, 0);
        EXPECT_EQ(pixel(surface, t.barX, t.barY) & 0xFFFFFF, seen & 0xFFFFFF);
        EXPECT_EQ(pixel(surface, t.w / 2, t.h / 2) & 0xFFFFFF, ui & 0xFFFFFF);
        SDL_Rect after{};
        SDL_RenderGetViewport(r, &after);
        EXPECT_TRUE(SDL_RectEquals(&before, &after));
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
}

#endif
