#include "platform/GameAudio.h"

#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "platform/SoundSynth.h"

#include <algorithm>

namespace {
// Music has little above 10 kHz: half the mix's rate keeps it whole at half the cost and memory.
constexpr int kMusicRate = GameAudio::kRate / 2;
} // namespace

GameAudio::GameAudio() : mixer_(kRate) {
    for (const SoundRecipe& s : gameSounds()) mixer_.addClip(s.name, synthesise(s, kRate), s.maxVoices);
    for (const SongRecipe& song : gameSongs()) {
        std::vector<int> made(song.sections.size(), -1);
        std::vector<int> order;
        for (int i : song.order) {
            if (i < 0 || i >= static_cast<int>(song.sections.size())) continue;
            int& section = made[static_cast<size_t>(i)];
            if (section < 0)
                section = mixer_.addSection(synthesise(song.sections[static_cast<size_t>(i)], kMusicRate), kMusicRate);
            order.push_back(section);
        }
        mixer_.setMusic(mixer_.addSound(song.name, std::move(order), song.loopFrom, 1));
    }
    // Room for a crowded fight, so frames in play do not grow them.
    playing_.reserve(256);
    sources_.reserve(256);
    lingering_.reserve(8);
}

long long GameAudio::adopt(int sound, bool loop, float volume) {
    if (!loop || sound < 0) return -1;
    for (size_t i = 0; i < lingering_.size(); ++i)
        // Music faded out (the splash's, say) starts afresh rather than cutting back in mid-phrase.
        if (lingering_[i].sound == sound && lingering_[i].level >= 0.5f * volume) {
            long long voice = lingering_[i].voice;
            lingering_.erase(lingering_.begin() + static_cast<std::ptrdiff_t>(i));
            return voice;
        }
    return -1;
}

void GameAudio::update(bool held) {
    const Preferences& prefs = Preferences::current();
    mixer_.setGroupGains(prefs.musicVolume, prefs.effectsVolume);
    // Playbacks whose source stopped, restarted, or went away.
    for (size_t i = 0; i < playing_.size();) {
        Playback& p = playing_[i];
        AudioSource* s = p.source.get();
        if (!s || !s->isActiveAndEnabled() || !s->isPlaying() || s->playSerial() != p.serial) {
            if (!s && p.loop && mixer_.playing(p.voice) && lingering_.size() < lingering_.capacity())
                lingering_.push_back({p.voice, p.sound, p.volume, p.volume, 0});
            else
                mixer_.stop(p.voice);
            playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (p.voice >= 0 && !mixer_.playing(p.voice)) p.voice = -1;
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
        p.voice = adopt(p.sound, s->loop, s->volume);
        if (p.voice >= 0) mixer_.setVolume(p.voice, s->volume);
        else p.voice = mixer_.start(p.sound, s->volume, s->loop);
        if (p.voice >= 0) {
            p.paused = !s->audible() || held;
            mixer_.setPaused(p.voice, p.paused); // an adopted voice may have been held
        }
        playing_.push_back(p);
    }
}
