// The window's picture drawn in software: the draw list is filled into a surface of the window's size, which goes
// to the screen as one streaming texture. Under a software GL this costs far less than the renderer's own
// triangles, and it shows the same picture as the screenshots. One thread fills it, the cheapest in processor time;
// QEL_FILL_THREADS=N (up to 8) shares the fill among more for a shorter frame.
#pragma once

#if defined(QEL_WITH_SDL)

#include "engine/render/DrawList.h"
#include "platform/sdl/SdlPainter.h"

#include <SDL.h>

#include <memory>

class SoftwareFrame {
public:
    // Presents through `window` (not owned), whose logical size is the canvas as shown.
    explicit SoftwareFrame(SDL_Renderer* window) : window_(window) {}
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    // Draws the list and copies it over the window's logical area; false (logged once) when the picture cannot be
    // made, and the caller falls back to the window's renderer.
    bool draw(const DrawList& list, bool quarterTurn);

private:
    bool fit(int w, int h, bool quarterTurn);
    void release();

    SDL_Renderer* window_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* software_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    bool turned_ = false;
};

#endif
