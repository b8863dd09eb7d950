// Mixes sounds into 16-bit stereo with headroom, a per-sound voice cap and a peak limiter, so the sum never clips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class AudioMixer {
public:
    struct Settings {
        float masterGain = 0.7f;  // headroom for many sounds at once
        float ceiling = 0.89f;    // the limiter's ceiling, of full scale (about -1 dBFS)
        float releaseSeconds = 0.25f;
    };

    explicit AudioMixer(int sampleRate, Settings settings);
    explicit AudioMixer(int sampleRate) : AudioMixer(sampleRate, Settings{}) {}

    // A section is interleaved left/right samples at `rate` (music is kept at a lower rate than the mix: it has
    // little above 10 kHz); sounds play sections in order.
    int addSection(std::vector<int16_t> samples, int rate = 0);
    // A section whose samples come later, through fillSection: a sound that plays it cannot start until then.
    int addPendingSection(int rate = 0);
    void fillSection(int section, std::vector<int16_t> samples);
    // A sound plays `sections` one after another; looped, it comes back to `loopFrom`. At most `maxVoices` of it
    // sound at once (the oldest gives way), and a start within 30 ms of the last one joins it, since the same clip
    // started twice at once would only sound twice as loud.
    int addSound(const std::string& name, std::vector<int> sections, int loopFrom = 0, int maxVoices = 4);
    int addClip(const std::string& name, std::vector<int16_t> samples, int maxVoices = 4) {
        return addSound(name, {addSection(std::move(samples))}, 0, maxVoices);
    }
    int find(const std::string& name) const;
    // Every section of `sound` has its samples.
    bool ready(int sound) const;
    // The player's music and effects volumes scale every voice of a music sound or of any other; changes glide
    // like any volume change.
    void setMusic(int sound) { sounds_[static_cast<size_t>(sound)].music = true; }
    void setGroupGains(float music, float effects) {
        musicGain_ = music;
        effectsGain_ = effects;
    }

    // A voice id, or -1 when nothing started (unknown sound, joined a voice just started, or no voice free).
    long long start(int sound, float volume, bool loop);
    void stop(long long voice);
    void setVolume(long long voice, float volume);
    void setPaused(long long voice, bool paused);
    // False once a one-shot has played out, was stopped, or gave way to a newer voice.
    bool playing(long long voice) const;

    // Silences every voice at once and starts the clock again, as if just opened; the sounds stay.
    void reset();

    // Writes `frames` stereo frames (2 * frames samples).
    void render(int16_t* out, size_t frames);

private:
    static constexpr int kVoices = 48;
    static constexpr size_t kBlock = 512;

    struct Section {
        std::vector<int16_t> pcm;
        double step = 1; // section frames per mixed frame
        bool pending = false;
    };
    struct Sound {
        std::string name;
        std::vector<int> sections;
        int loopFrom = 0;
        int maxVoices = 4;
        bool music = false;
    };
    struct Voice {
        long long id = 0; // 0: free
        int sound = -1;
        int part = 0;     // index into the sound's sections
        double frame = 0; // within the section
        float volume = 1; // target
        float gain = 0;   // follows the target smoothly, so changes and stops do not click
        bool loop = false;
        bool paused = false;
        bool fading = false; // stopping: falls to silence, then frees itself
        long long startedAt = 0;
    };
    float groupGain(const Sound& s) const { return s.music ? musicGain_ : effectsGain_; }
    Voice* voice(long long id);
    const Voice* voice(long long id) const;
    void mixVoice(Voice& v, float* acc, size_t frames);
    void renderBlock(int16_t* out, size_t frames);

    int rate_;
    Settings settings_;
    float smoothing_;    // per-frame step of a voice's gain toward its target
    float release_;      // per-frame fall of the limiter's envelope
    size_t joinFrames_;  // starts closer than this join the last voice
    int holdFrames_;     // the limiter holds a peak this long before it lets go
    float envelope_ = 0; // the limiter's idea of the current peak level
    int holdLeft_ = 0;
    float musicGain_ = 1;
    float effectsGain_ = 1;
    long long clock_ = 0;
    long long nextId_ = 1;
    std::vector<Section> sections_;
    std::vector<Sound> sounds_;
    Voice voices_[kVoices];
    float acc_[kBlock * 2];
};
