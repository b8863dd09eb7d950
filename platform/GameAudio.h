// The game's sound without a device: every clip synthesised into a mixer, whose voices follow the scene's audio
// sources frame by frame. A device pulls the mix from it; tests and offline recordings render it directly.
#pragma once

#include "engine/core/Object.h"
#include "platform/AudioMixer.h"

#include <cstdint>
#include <vector>

class AudioSource;

class GameAudio {
public:
    static constexpr int kRate = 44100;

    GameAudio();
    // Starts, stops, pauses and sets the volume of voices to match the sources; once per frame. `held` holds
    // every voice still (the window has lost the focus).
    void update(bool held = false);
    // Forgets every source and silences the mix, keeping the clips: a fresh start without synthesising again.
    void reset() {
        mixer_.reset();
        playing_.clear();
    }
    // The next `frames` stereo frames of the mix.
    void render(int16_t* out, size_t frames) { mixer_.render(out, frames); }

private:
    // One (re)start of a source; kept after its voice ends so a finished one-shot is not started again.
    struct Playback {
        Ref<AudioSource> source;
        long long serial = 0;
        long long voice = -1;
        bool paused = false;
    };

    AudioMixer mixer_;
    std::vector<Playback> playing_;
    std::vector<AudioSource*> sources_;
};
