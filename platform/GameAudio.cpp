#include "platform/GameAudio.h"

#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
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
        mixer_.addSound(song.name, std::move(order), song.loopFrom, 1);
    }
    // Room for a crowded fight, so frames in play do not grow them.
    playing_.reserve(256);
    sources_.reserve(256);
}

void GameAudio::update(bool held) {
    // Playbacks whose source stopped, restarted, or went away.
    for (size_t i = 0; i < playing_.size();) {
        Playback& p = playing_[i];
        AudioSource* s = p.source.get();
        if (!s || !s->isActiveAndEnabled() || !s->isPlaying() || s->playSerial() != p.serial) {
            mixer_.stop(p.voice);
            playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (p.voice >= 0 && !mixer_.playing(p.voice)) p.voice = -1;
        if (p.voice >= 0) {
            mixer_.setVolume(p.voice, s->volume);
            bool hold = !s->audible() || held;
            if (hold != p.paused) mixer_.setPaused(p.voice, hold);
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
        p.voice = mixer_.start(mixer_.find(s->clip), s->volume, s->loop);
        if (p.voice >= 0 && (!s->audible() || held)) {
            mixer_.setPaused(p.voice, true);
            p.paused = true;
        }
        playing_.push_back(p);
    }
}
