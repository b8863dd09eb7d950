/*
 * Turns sound recipes into samples and keeps the mixer's voices in step with the scene's audio
 * sources. The constructor lists one job per section; a job goes from Waiting through Making and
 * Made to Handed, except that makeNow jumps straight to Handed. Each update first tends the known
 * playbacks, then ages the voices left by vanished sources, and last starts new sources, so a
 * voice orphaned in a frame can be adopted in that same frame. jobsLock_ covers what the worker
 * shares; the playbacks belong to the game's thread.
 */
#include "platform/GameAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "platform/SoundSynth.h"

#include <algorithm>
#include <chrono>

namespace {
// Music has little above 10 kHz: half the mix's rate keeps it whole at half the cost and memory.
constexpr int kMusicRate = GameAudio::kRate / 2;
} // namespace

GameAudio::GameAudio(const SoundSet& sounds, ClipMaking making)
    : sounds_(sounds), making_(making), mixer_(kRate) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    if (making_ == ClipMaking::Worker) making_ = ClipMaking::BetweenFrames;
#endif
    size_t sections = sounds_.clips.size();
    for (const SongRecipe& song : sounds_.songs) sections += song.sections.size();
    jobs_.reserve(sections); // the worker holds pointers into it
    for (const SoundRecipe& s : sounds_.clips) {
        jobs_.push_back({&s, kRate, mixer_.addPendingSection()});
        mixer_.addSound(s.name, {jobs_.back().section}, 0, s.maxVoices);
        // One entry for each addSound call, in the same order, because readyToStart looks jobs up
        // by the mixer's sound number. Keep the two paired, here and for songs.
        soundJobs_.push_back({jobs_.size() - 1});
    }
    for (const SongRecipe& song : sounds_.songs) {
        std::vector<int> made(song.sections.size(), -1);
        std::vector<int> order;
        std::vector<size_t> needs;
        for (int i : song.order) {
            if (i < 0 || i >= static_cast<int>(song.sections.size())) continue;
            // The slot is -1 until the section has a job, so a repeated section is made once: the
            // order 0, 1, 0 gives two jobs and three entries in `order`.
            int& section = made[static_cast<size_t>(i)];
            if (section < 0) {
                section = mixer_.addPendingSection(kMusicRate);
                jobs_.push_back({&song.sections[static_cast<size_t>(i)], kMusicRate, section});
                needs.push_back(jobs_.size() - 1);
            }
            order.push_back(section);
        }
        mixer_.setMusic(mixer_.addSound(song.name, std::move(order), song.loopFrom, 1));
        soundJobs_.push_back(std::move(needs));
    }
    // Room for a crowded fight, so frames in play do not grow them.
    playing_.reserve(256);
    sources_.reserve(256);
    lingering_.reserve(8);
    // Started last, because the jobs above are filled in without the lock.
    if (making_ == ClipMaking::Worker) worker_ = std::thread(&GameAudio::work, this);
}

GameAudio::~GameAudio() {
    stop_ = true;
    // The worker looks at stop_ between layers, so this waits for the layer under way, not the
    // whole clip. Destroying a thread that is still joinable would end the program.
    if (worker_.joinable()) worker_.join();
}

// Null means that no job is Waiting; some may still be Making, or Made and not yet handed over.
GameAudio::Job* GameAudio::nextJob() {
    Job* first = nullptr;
    for (Job& j : jobs_) {
        if (j.state != Job::State::Waiting) continue;
        if (j.urgent) return &j;
        if (!first) first = &j;
    }
    return first;
}

void GameAudio::work() {
    while (!stop_) {
        Job* job = nullptr;
        {
            // Claiming under the lock keeps makeAll from taking the same job. The synthesis below
            // runs unlocked, so the game's thread is not held up for a whole clip.
            std::lock_guard<std::mutex> hold(jobsLock_);
            job = nextJob();
            if (!job) return;
            job->state = Job::State::Making;
        }
        Synthesis synthesis(*job->recipe, job->rate);
        while (!synthesis.step())
            if (stop_) return;
        std::lock_guard<std::mutex> hold(jobsLock_);
        job->samples = synthesis.take();
        job->state = Job::State::Made;
    }
}

void GameAudio::makeBetweenFrames() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameBudgetSeconds));
    // The clock is read after a step, so each call does at least one, and a long layer can overrun
    // the budget. A job part way through goes on next frame, ahead of a newly urgent one.
    do {
        if (!stepping_) {
            stepping_ = nextJob(); // no worker shares the jobs here
            if (!stepping_) return;
            stepping_->state = Job::State::Making;
            synthesis_.emplace(*stepping_->recipe, stepping_->rate);
        }
        if (synthesis_->step()) {
            stepping_->samples = synthesis_->take();
            stepping_->state = Job::State::Made;
            synthesis_.reset();
            stepping_ = nullptr;
        }
    } while (Clock::now() < until);
}

void GameAudio::handOver() {
    if (allMade()) return;
    std::lock_guard<std::mutex> hold(jobsLock_);
    for (Job& j : jobs_)
        if (j.state == Job::State::Made) {
            mixer_.fillSection(j.section, std::move(j.samples));
            j.samples = {};
            j.state = Job::State::Handed;
            ++handed_;
        }
}

// Takes no lock because it is called only under OnFirstUse, which has no worker.
void GameAudio::makeNow(Job& job) {
    mixer_.fillSection(job.section, synthesise(*job.recipe, job.rate));
    job.state = Job::State::Handed;
    ++handed_;
}

bool GameAudio::readyToStart(int sound) {
    if (sound < 0 || mixer_.ready(sound)) return true;
    if (making_ == ClipMaking::OnFirstUse) {
        for (size_t j : soundJobs_[static_cast<size_t>(sound)])
            if (jobs_[j].state != Job::State::Handed) makeNow(jobs_[j]);
        return true;
    }
    std::lock_guard<std::mutex> hold(jobsLock_);
    // A song has all its sections marked, not just the first. The mark matters only for jobs still
    // Waiting.
    for (size_t j : soundJobs_[static_cast<size_t>(sound)]) jobs_[j].urgent = true;
    return false;
}

void GameAudio::makeAll() {
    // The half-made job is in state Making, which nextJob skips: unless it is finished here, the
    // loop below would never end.
    if (stepping_) {
        while (!synthesis_->step()) {
        }
        stepping_->samples = synthesis_->take();
        stepping_->state = Job::State::Made;
        synthesis_.reset();
        stepping_ = nullptr;
    }
    while (!allMade()) {
        Job* job = nullptr;
        {
            std::lock_guard<std::mutex> hold(jobsLock_);
            job = nextJob();
            if (job) job->state = Job::State::Making;
        }
        if (job) {
            std::vector<int16_t> samples = synthesise(*job->recipe, job->rate);
            std::lock_guard<std::mutex> hold(jobsLock_);
            job->samples = std::move(samples);
            job->state = Job::State::Made;
        } else if (making_ == ClipMaking::Worker) {
            std::this_thread::yield(); // the worker is finishing the last ones
        }
        handOver();
    }
}

void GameAudio::startVoice(Playback& p, const AudioSource& s, bool held) {
    p.voice = adopt(p.sound, s.loop, s.volume);
    // An adopted voice keeps its place in the clip but may have begun to fade, so it is given its
    // new source's volume.
    if (p.voice >= 0) mixer_.setVolume(p.voice, s.volume);
    else p.voice = mixer_.start(p.sound, s.volume, s.loop);
    if (p.voice >= 0) {
        p.paused = !s.audible() || held;
        mixer_.setPaused(p.voice, p.paused); // an adopted voice may have been held
    }
}

long long GameAudio::adopt(int sound, bool loop, float volume) {
    if (!loop || sound < 0) return -1;
    for (size_t i = 0; i < lingering_.size(); ++i)
        // Music faded out (the splash's, say) starts afresh rather than cutting back in mid-phrase.
        if (lingering_[i].sound == sound && lingering_[i].level >= 0.5f * volume) {
            long long voice = lingering_[i].voice;
            // The playback owns the voice from here; left in this list, it would be faded and
            // stopped under its new source.
            lingering_.erase(lingering_.begin() + static_cast<std::ptrdiff_t>(i));
            return voice;
        }
    return -1;
}

void GameAudio::update(bool held) {
    const Preferences& prefs = Preferences::current();
    mixer_.setGroupGains(prefs.musicVolume, prefs.effectsVolume);
    if (making_ == ClipMaking::BetweenFrames && !allMade()) makeBetweenFrames();
    // Made on first use, a clip is handed over as it is made.
    if (making_ != ClipMaking::OnFirstUse) handOver();
    // Playbacks whose source stopped, restarted, or went away.
    for (size_t i = 0; i < playing_.size();) {
        Playback& p = playing_[i];
        AudioSource* s = p.source.get();
        // The null test comes first because the others read the source. A restarted source shows a
        // new serial: its old voice ends here and the last loop starts a fresh one.
        if (!s || !s->isActiveAndEnabled() || !s->isPlaying() || s->playSerial() != p.serial) {
            // A source that was merely stopped or disabled falls silent at once; only a vanished
            // one leaves its loop lingering. The capacity reserved in the constructor serves as
            // the limit.
            if (!s && p.loop && mixer_.playing(p.voice) && lingering_.size() < lingering_.capacity())
                lingering_.push_back({p.voice, p.sound, p.volume, p.volume, 0});
            else
                mixer_.stop(p.voice);
            playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (p.waiting >= 0) {
            if (mixer_.ready(p.sound)) {
                // `waiting` counts the updates that found the sound unmade. Ready at the tenth
                // update after the request, it is 9 and a one-shot still plays; an update later it
                // is 10 and the one-shot is dropped, while a loop starts however late.
                if (s->loop || p.waiting <= kLateFrames) startVoice(p, *s, held);
                p.waiting = -1;
            } else {
                ++p.waiting;
            }
        }
        if (p.voice >= 0 && !mixer_.playing(p.voice)) p.voice = -1;
        // Copied each frame, since a vanished source can no longer be asked for them.
        p.loop = s->loop;
        p.volume = s->volume;
        if (p.voice >= 0) {
            mixer_.setVolume(p.voice, s->volume);
            bool hold = !s->audible() || held;
            if (hold != p.paused) mixer_.setPaused(p.voice, hold);
            p.paused = hold;
        }
        ++i;
    }
    for (size_t i = 0; i < lingering_.size();) {
        Lingering& l = lingering_[i];
        // Frames 1 to 60 give zero or less and keep full volume, 61 to 179 fade, and 180 stops the
        // voice.
        int fading = ++l.frames - kHoldFrames;
        if (fading >= kFadeFrames || !mixer_.playing(l.voice)) {
            mixer_.stop(l.voice);
            lingering_.erase(lingering_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (fading > 0) {
            l.level = l.volume * (1.0f - static_cast<float>(fading) / kFadeFrames);
            mixer_.setVolume(l.voice, l.level);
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
        p.sound = mixer_.find(s->clip);
        p.loop = s->loop;
        p.volume = s->volume;
        if (readyToStart(p.sound)) startVoice(p, *s, held);
        else p.waiting = 0;
        // Kept even when no voice was had; otherwise the start would be tried again every frame.
        playing_.push_back(p);
    }
}
