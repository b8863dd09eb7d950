#if defined(QEL_WITH_SDL)

#include "platform/sdl/SdlAudio.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

SdlAudio::~SdlAudio() {
    if (!audio_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::open(const SoundSet& sounds) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("No audio device, running silently: ") + SDL_GetError());
        return;
    }
    // No format changes allowed: SDL converts, so the mix can be made in exactly this format.
    if (Mix_OpenAudioDevice(GameAudio::kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::info(std::string("No audio device, running silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The first frame does not wait for the clips: they are made while it and the next ones play.
    audio_ = std::make_unique<GameAudio>(sounds, ClipMaking::Worker);
    // The whole mix comes through the music hook; SDL2_mixer's own channels stay unused.
    Mix_HookMusic(&SdlAudio::fill, this);
}

void SdlAudio::fill(void* self, uint8_t* stream, int bytes) {
    auto* a = static_cast<SdlAudio*>(self);
    std::lock_guard<std::mutex> hold(a->lock_);
    a->audio_->render(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(int16_t)));
}

void SdlAudio::update() {
    if (!audio_) return;
    std::lock_guard<std::mutex> hold(lock_);
    audio_->update(!Application::focused);
}

#endif
