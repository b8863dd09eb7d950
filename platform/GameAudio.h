// The game's sound without a device: the clips synthesised from their recipes into a mixer, whose voices follow
// the scene's audio sources frame by frame. A device pulls the mix from it; tests and offline recordings render it
// directly.
#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Object.h"
#include "platform/AudioMixer.h"
#include "platform/SoundSynth.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// When the clips are made. Making them all takes about a second and a half of CPU: more than the game may wait
// before its first frame.
enum class ClipMaking {
    // On the game's thread, the first time a source plays one: the mix comes out the same on every run.
    OnFirstUse,
    // Ahead of need on a thread of their own, the ones a source asks for first; a sound not made yet starts when
    // it is (a one-shot only if that is soon enough to still belong to what started it).
    Worker,
    // Ahead of need, a few milliseconds each frame: for a build without threads; otherwise as Worker.
    BetweenFrames,
};

class AudioSource;

class GameAudio {
public:
    static constexpr int kRate = 44100;

    explicit GameAudio(const SoundSet& sounds, ClipMaking making = ClipMaking::OnFirstUse);
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;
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
    // Every clip has been made and handed to the mixer.
    bool allMade() const { return handed_ == jobs_.size(); }
    // Makes every clip not made yet, now; for tests and benches.
    void makeAll();

private:
    // One section of samples to make: a clip, or one section of a song.
    struct Job {
        const SoundRecipe* recipe = nullptr;
        int rate = kRate;
        int section = -1; // the mixer's
        bool urgent = false;
        enum class State { Waiting, Making, Made, Handed } state = State::Waiting;
        std::vector<int16_t> samples; // once made, until handed over
    };
    static constexpr int kLateFrames = 9; // a one-shot made this late still plays; later, it is let go
    static constexpr double kFrameBudgetSeconds = 0.003;

    // Moves what the worker made into the mixer (on the game's thread: the mixer is only touched there and by render).
    void handOver();
    // Whether `sound` can start; if not, asks for it first, or under OnFirstUse makes it now.
    bool readyToStart(int sound);
    void makeNow(Job& job);
    // The next job to make, urgent ones first; jobsLock_ held.
    Job* nextJob();
    void work();
    void makeBetweenFrames();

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
        int waiting = -1; // frames waited so far for the sound to be made; -1 when not waiting
    };
    void startVoice(Playback& p, const AudioSource& s, bool held);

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

    SoundSet sounds_; // what the jobs' recipes point into
    ClipMaking making_;
    AudioMixer mixer_;
    std::vector<Job> jobs_;
    std::vector<std::vector<size_t>> soundJobs_; // the jobs each of the mixer's sounds needs
    size_t handed_ = 0;
    std::mutex jobsLock_; // jobs' states and samples, shared with the worker
    std::atomic<bool> stop_{false};
    std::thread worker_;
    Job* stepping_ = nullptr; // BetweenFrames: the job under way
    std::optional<Synthesis> synthesis_;
    std::vector<Playback> playing_;
    std::vector<Lingering> lingering_;
    std::vector<AudioSource*> sources_;
};
