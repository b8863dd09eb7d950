/*
 * Keeps the sound library and the playback state of each source, without producing sound itself.
 * Clips and songs are registered by name, and a source looks up its clip's length there. play()
 * starts a run with a new serial, advance() moves the position on with unscaled time, and
 * isPlaying() and audible() report the outcome. Enabling a source tracks it with the presentation
 * layer and disabling untracks it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/presentation/PresentationSystems.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace {
// One counter for every source, so a serial never repeats within a run.
long long nextSerial = 0;

// A deque, because push_back leaves existing elements where they are: a pointer from find()
// survives later additions, though not clear().
std::deque<AudioClipInfo>& clips() {
    static std::deque<AudioClipInfo> list;
    return list;
}

SoundSet& recipeSet() {
    static SoundSet set;
    return set;
}

template <typename Recipe> void replaceOrAdd(std::vector<Recipe>& list, const Recipe& recipe) {
    for (Recipe& r : list)
        if (r.name == recipe.name) {
            r = recipe;
            return;
        }
    list.push_back(recipe);
}
} // namespace

// ---------------------------------------------------------------- library

void AudioLibrary::add(AudioClipInfo clip) {
    // A zero length would make the fmod in advance() return NaN for a looping source.
    if (clip.length <= 0) {
        Log::warning("Audio clip '" + clip.name + "' has no length; it lasts 1 s");
        clip.length = 1.0f;
    }
    for (AudioClipInfo& c : clips())
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    clips().push_back(std::move(clip));
}

const AudioClipInfo* AudioLibrary::find(const std::string& name) {
    for (const AudioClipInfo& c : clips())
        if (c.name == name) return &c;
    return nullptr;
}

float AudioLibrary::lengthOf(const std::string& name) {
    if (const AudioClipInfo* c = find(name)) return c->length;
    Log::warningOnce({"Unknown audio clip '", name, "'; it lasts 1 s"});
    return 1.0f;
}

void AudioLibrary::add(const SoundRecipe& clip) {
    replaceOrAdd(recipeSet().clips, clip);
    add(AudioClipInfo{clip.name, clip.length()});
}

void AudioLibrary::add(const SongRecipe& song) {
    replaceOrAdd(recipeSet().songs, song);
    // The length registered is one full pass through the order, not loopLength().
    add(AudioClipInfo{song.name, song.length()});
}

const SoundSet& AudioLibrary::recipes() { return recipeSet(); }

void AudioLibrary::clear() {
    clips().clear();
    recipeSet() = SoundSet{};
}

// ---------------------------------------------------------------- source

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warningOnce({"Cannot play a disabled audio source on '", gameObject().name, "'"});
        return;
    }
    if (clip.empty()) {
        stop(); // nothing to play
        return;
    }
    playing_ = true;
    paused_ = false;
    position_ = 0;
    serial_ = ++nextSerial;
    // Remembers what was started, so that a later change to the public clip field can be told from
    // this run.
    playedClip_ = clip;
    AudioLibrary::lengthOf(clip); // reports an unknown clip now rather than mid-play
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

void AudioSource::pause() {
    if (!playing_) return;
    // isPlaying() turns false here, while position_ is kept for unPause(); stop() clears paused_,
    // so unPause() after it does nothing.
    playing_ = false;
    paused_ = true;
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
}

bool AudioSource::isPlaying() const { return playing_ && clip == playedClip_; }

bool AudioSource::audible() const { return isPlaying() && (ignoreListenerPause || !AudioListener::pause); }

float AudioSource::clipLength() const { return clip.empty() ? 0.0f : AudioLibrary::lengthOf(clip); }

// NaN is caught first because ordered comparisons with it are false, so clamp would not bring it
// into range.
void AudioSource::setVolume(float v) { volume = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void AudioSource::advance(float unscaledDt) {
    // The field may have been written directly.
    if (!(volume >= 0.0f && volume <= 1.0f)) setVolume(volume);
    if (!playing_) return;
    if (clip != playedClip_) {
        // Swapping the clip of a playing source silences it, as assigning a new clip does.
        stop();
        return;
    }
    if (AudioListener::pause && !ignoreListenerPause) return;
    if (unscaledDt <= 0) return;
    float len = AudioLibrary::lengthOf(clip);
    position_ += unscaledDt;
    if (position_ < len) return;
    if (loop) {
        // Keeps the overshoot so that the loop stays in time: a 2 s clip at 1.9 s advanced by 0.25
        // s continues from 0.15 s.
        position_ = std::fmod(position_, len);
    } else {
        playing_ = false;
        position_ = 0;
    }
}

void AudioSource::onEnable() {
    presentation::track(*this);
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    // A deactivated source falls silent; playOnEnable starts it again next time.
    stop();
    presentation::untrack(*this);
}
