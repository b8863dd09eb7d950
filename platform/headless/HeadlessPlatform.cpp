#include "platform/headless/HeadlessPlatform.h"

#include "engine/render/Camera.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#if defined(QEL_WITH_SDL)
#include "platform/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#endif

bool HeadlessPlatform::recordAudio(const std::string& path, const SoundSet& sounds, std::string& error) {
    audioFile_ = std::fopen(path.c_str(), "wb");
    if (!audioFile_) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    audioPath_ = path;
    // Each clip made on the frame that first plays it: the recording comes out the same on every run.
    audio_ = std::make_unique<GameAudio>(sounds, ClipMaking::OnFirstUse);
    audioBlock_.assign(2 * kFramesPerFrame, 0);
    return true;
}

void HeadlessPlatform::present() {
    if (!audio_) return;
    audio_->update();
    audio_->render(audioBlock_.data(), kFramesPerFrame);
    if (std::fwrite(audioBlock_.data(), sizeof(int16_t), audioBlock_.size(), audioFile_) != audioBlock_.size())
        audioFailed_ = true;
}

bool HeadlessPlatform::close(std::string& error) {
    if (!audioFile_) return true;
    bool ok = !audioFailed_;
    int saved = errno;
    if (std::fclose(audioFile_) != 0) ok = false, saved = errno;
    audioFile_ = nullptr;
    if (!ok) {
        error = "cannot write " + audioPath_ + ": " + std::strerror(saved);
        // Whole or not at all; a device such as /dev/full is left alone.
        std::error_code ec;
        if (std::filesystem::is_regular_file(audioPath_, ec)) std::filesystem::remove(audioPath_, ec);
    }
    return ok;
}

HeadlessPlatform::~HeadlessPlatform() {
    if (audioFile_) std::fclose(audioFile_);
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
