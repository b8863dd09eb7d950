// The game's sound without a device: every clip synthesised into a mixer, whose voices follow the scene's audio
// sources frame by frame. A device pulls the mix from it; tests and offline recordings render it directly.
#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Object.h"
#include "platform/AudioMixer.h"

#include <cstdint>
#include <vector>

class AudioSource;

class GameAudio {
public:
    static constexpr int kRate = 44100;

    explicit GameAudio(const SoundSet& sounds);
    // Starts, stops, pauses and sets the volume of voices to match the sources; once per frame. `held` holds
    // every voice still (the window has lost the focus).
    void update(bool held = false);
    // Forgets every source and silences the mix, keeping the clips: a fresh start without synthesising again.
    void reset() {
        mixer_.reset();
        playing_.clear();
        lingering_.clear();
    }
    // The next `frames` stereo frames of the mix.
    void render(int16_t* out, size_t frames) { mixer_.render(out, frames); }

private:
    // The lingering voice of `sound`, taken over by a source that starts it looping; -1 when there is none.
    long long adopt(int sound, bool loop, float volume);

    // One (re)start of a source; kept after its voice ends so a finished one-shot is not started again.
    struct Playback {
        Ref<AudioSource> source;
        long long serial = 0;
        long long voice = -1;
        int sound = -1;
        bool loop = false;
        float volume = 1;
        bool paused = false;
    };

    // A looping voice whose source went away with its scene, kept a little while: when the next scene starts the
    // same clip looping, the music runs on across the change instead of starting over.
    struct Lingering {
        long long voice = -1;
        int sound = -1;
        float volume = 1; // its source's last volume
        float level = 1;  // where its fade has got to
        int frames = 0;   // frames since its source went away
    };
    static constexpr int kHoldFrames = 60;  // a change of scene fits in this many frames at full volume
    static constexpr int kFadeFrames = 120; // then it fades out over these

    AudioMixer mixer_;
    std::vector<Playback> playing_;
    std::vector<Lingering> lingering_;
    std::vector<AudioSource*> sources_;
};
