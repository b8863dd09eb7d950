// Plays what the scene's audio sources ask for through SDL2_mixer, with clips synthesised at start-up.
#pragma once

#if defined(QEL_WITH_SDL)

#include "engine/core/Object.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

class AudioSource;

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device and makes every clip; without a device the game runs silently (one log line).
    void open();
    bool active() const { return open_; }
    // Starts, stops, pauses and sets the volume of channels to match the sources; once per frame.
    void update();

private:
    struct Clip {
        std::string name;
        std::vector<int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    // One (re)start of a source; kept after its channel ends so a finished one-shot is not started again.
    struct Playback {
        Ref<AudioSource> source;
        long long serial = 0;
        int channel = -1;
        bool paused = false;
    };
    Mix_Chunk* find(const std::string& name) const;

    bool open_ = false;
    std::vector<Clip> clips_;
    std::vector<Playback> playing_;
    std::vector<AudioSource*> sources_;
};

#endif
