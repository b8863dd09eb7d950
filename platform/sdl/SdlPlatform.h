// The desktop and phone backend: an SDL window over the portrait canvas, touch, mouse and keys, and sound.
#pragma once

#if defined(QEL_WITH_SDL)

#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/SoftwareFrame.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class SdlPlatform : public Platform {
public:
    SdlPlatform() = default;
    ~SdlPlatform() override;

    // Opens the window and the sound device, which plays clips made from `sounds`; false with the reason when no
    // window can be made, among them a machine without a display (SDL's offscreen and dummy drivers count only when
    // SDL_VIDEODRIVER asks for them).
    bool init(const SoundSet& sounds, std::string& error);

    bool pumpEvents() override;
    void present() override;
    bool screenshot(const std::string& path, std::string& error) override;
    float frameSeconds() override;

private:
    // Whether the picture is drawn turned this frame, for a scene that is landscape or not.
    bool turnsPicture(bool sceneLandscape);
    Vector2 toEngine(float logicalX, float logicalY) const;
    int fingerFor(SDL_FingerID id, bool create);
    void setLandscape(bool on);
    void turnWindow(bool landscape);
    void waitForNextFrame();
    static constexpr double kMaxDisplayRate = 240.0; // pictures a second at most, vsync or not

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<SoftwareFrame> frame_; // the picture filled in software; null for the renderer's own triangles
    SdlAudio audio_;
    SceneRenderer scene_;
    DrawList list_;
    bool landscape_ = false;
#if defined(__EMSCRIPTEN__)
    bool sceneLandscape_ = false; // as the page last heard of it
#endif
    bool desktop_ = true;
    bool vsync_ = false;
    bool mouseDown_ = false;
    bool cancelDrag_ = false; // the window turned under a drag: cancelled with the next events
    uint64_t lastCounter_ = 0;
    std::chrono::steady_clock::time_point nextFrame_{};
    // Touch ids are large numbers; the engine gets small ones from 1 (0 is the mouse).
    SDL_FingerID fingers_[10] = {};
    bool fingerUsed_[10] = {};
};

#endif
