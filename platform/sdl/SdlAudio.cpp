/*
 * Each frame the scene's audio sources are compared with a list of known playbacks, and the
 * mixer's channels are brought in line with them. A playback is told apart by its source and play
 * serial together, so a restart of the same source counts as a new one. update() first drops or
 * adjusts what it already knows, then starts what is not yet listed. If open() finds no device,
 * open_ stays false and both update() and the destructor return at once.
 */
#if defined(QEL_WITH_SDL)

#include "platform/sdl/SdlAudio.h"

#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/SoundSynth.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 32;

int mixVolume(const AudioSource& s) { return static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Channels read straight from the clips' memory, so they stop before any chunk is freed.
    Mix_HaltChannel(-1);
    for (Clip& c : clips_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("No audio device, running silently: ") + SDL_GetError());
        return;
    }
    // No format changes allowed: SDL converts, so the clips can be made in exactly this format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::info(std::string("No audio device, running silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    const auto& recipes = gameSounds();
    clips_.reserve(recipes.size());
    for (const SoundRecipe& s : recipes) {
        Clip& c = clips_.emplace_back();
        c.name = s.name;
        c.samples = synthesise(s, kRate);
        // The chunk borrows the samples instead of copying them, so c.samples must not be resized
        // or replaced while the clip exists.
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                    static_cast<Uint32>(c.samples.size() * sizeof(int16_t)));
    }
    playing_.reserve(64);
    sources_.reserve(64);
}

Mix_Chunk* SdlAudio::find(const std::string& name) const {
    for (const Clip& c : clips_)
        if (c.name == name) return c.chunk;
    return nullptr;
}

void SdlAudio::update() {
    if (!open_) return;
    // Playbacks whose source stopped, restarted, or went away.
    for (size_t i = 0; i < playing_.size();) {
        Playback& p = playing_[i];
        AudioSource* s = p.source.get();
        if (!s || !s->isActiveAndEnabled() || !s->isPlaying() || s->playSerial() != p.serial) {
            if (p.channel >= 0) Mix_HaltChannel(p.channel);
            // The next entry moves into slot i, so i is not advanced here.
            playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A paused channel still counts as playing, so this catches finished sounds. Letting go of
        // the number keeps a later halt or volume change from hitting whatever plays there next.
        if (p.channel >= 0 && !Mix_Playing(p.channel)) p.channel = -1;
        if (p.channel >= 0) {
            Mix_Volume(p.channel, mixVolume(*s));
            bool hold = !s->audible() || !Application::focused;
            if (hold && !p.paused) Mix_Pause(p.channel);
            if (!hold && p.paused) Mix_Resume(p.channel);
            p.paused = hold;
        }
        ++i;
    }
    // Sources that started since the last frame.
    sources_.clear();
    Runtime::get().findObjectsOfType<AudioSource>(sources_);
    for (AudioSource* s : sources_) {
        if (!s->isActiveAndEnabled() || !s->isPlaying()) continue;
        bool known = std::any_of(playing_.begin(), playing_.end(), [&](const Playback& p) {
            return p.source.get() == s && p.serial == s->playSerial();
        });
        if (known) continue;
        Playback p;
        p.source = s;
        p.serial = s->playSerial();
        if (Mix_Chunk* chunk = find(s->clip)) {
            // The mixer counts extra repeats: -1 loops without end, 0 plays once.
            p.channel = Mix_PlayChannel(-1, chunk, s->loop ? -1 : 0);
            if (p.channel >= 0) {
                // A channel handed out again is no longer the earlier playback's.
                for (Playback& q : playing_)
                    if (q.channel == p.channel) q.channel = -1;
                Mix_Volume(p.channel, mixVolume(*s));
                if (!s->audible() || !Application::focused) {
                    Mix_Pause(p.channel);
                    p.paused = true;
                }
            }
        }
        // The entry is listed even without a clip or a free channel. Its channel stays -1, and
        // that start is not tried again next frame.
        playing_.push_back(p);
    }
}

#endif
