#include "platform/headless/HeadlessPlatform.h"

#include "content/sounds/GameSounds.h"
#include "engine/render/Camera.h"

#if defined(QEL_WITH_SDL)
#include "platform/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#endif

HeadlessPlatform::HeadlessPlatform() { registerSoundLengths(); }

HeadlessPlatform::~HeadlessPlatform() {
#if defined(QEL_WITH_SDL)
    if (TTF_WasInit()) TTF_Quit();
#endif
}

bool HeadlessPlatform::screenshot(const std::string& path, std::string& error) {
    scene_.build(list_);
#if defined(QEL_WITH_SDL)
    // A software surface needs no video driver, so this works on machines without a display.
    // A landscape scene is shown as the desktop window shows it, turned.
    const Camera* cam = Camera::main();
    return saveScreenshotPng(list_, path, error, cam && cam->rolledToLandscape());
#else
    error = "cannot write the screenshot " + path + ": this build has no SDL to draw it";
    return false;
#endif
}
