// The game's own mix rendered offline over a stretch of each stage as the autopilot plays it, once whole and once
// with every effect muted: the shots, hits and explosions stand out of the music, and no sample clips. Music that
// two scenes share runs on across the change of scene.
#include "platform/GameAudio.h"

#include "app/Autopilot.h"
#include "app/RunStart.h"
#include "content/Content.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GameController.h"
#include "game/player/PlayerLifeController.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
constexpr size_t kPerFrame = GameAudio::kRate / 60;

bool isSong(const std::string& clip) {
    for (const SongRecipe& s : gameSongs())
        if (s.name == clip) return true;
    return false;
}

double rms(const std::vector<int16_t>& pcm, size_t fromFrame, size_t frames) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = 2 * fromFrame; i < std::min(pcm.size(), 2 * (fromFrame + frames)); ++i, ++n) sum += double(pcm[i]) * pcm[i];
    return n ? std::sqrt(sum / double(n)) : 0;
}

class GameAudioTest : public GameFixture {
protected:
    // Synthesised once for every test here: it takes as long as the game's start.
    static GameAudio& audio() {
        static GameAudio a(SoundSet{gameSounds(), gameSongs()});
        return a;
    }

    struct Recording {
        std::vector<int16_t> pcm;
        std::map<std::string, std::vector<size_t>> starts; // clip -> first sound frame of each start
    };

    // `frames` game frames of `scene` from a fresh start, the autopilot flying and the hero kept alive.
    Recording record(const char* scene, int frames, bool musicOnly) {
        Engine::resetAll();
        restoreSharedDefaults();
        Random::seed(5);
        registerContent();
        startRun(scene);
        SceneManager::loadScene(scene);
        audio().reset();
        Autopilot pilot(AutopilotDifficulty::Normal, true);
        Recording r;
        r.pcm.resize(2 * kPerFrame * static_cast<size_t>(frames));
        std::unordered_map<const AudioSource*, long long> seen;
        std::vector<AudioSource*> sources;
        for (int f = 0; f < frames; ++f) {
            if (GameObject* ship = GameController::InstanciaMainPlayer.get())
                if (auto* life = ship->getComponent<PlayerLifeController>()) life->PlayerHealth = life->MAXPlayerHealth;
            Input::beginFrame();
            pilot.feed(f + 1);
            FrameLoop::tick(1.0f / 60.0f);
            sources.clear();
            Runtime::get().findObjectsOfType<AudioSource>(sources);
            for (AudioSource* s : sources) {
                if (!s->isPlaying() || isSong(s->clip)) continue;
                if (musicOnly) s->volume = 0;
                long long& serial = seen[s];
                if (serial != s->playSerial()) r.starts[s->clip].push_back(kPerFrame * static_cast<size_t>(f));
                serial = s->playSerial();
            }
            audio().update();
            audio().render(r.pcm.data() + 2 * kPerFrame * static_cast<size_t>(f), kPerFrame);
        }
        Engine::resetAll();
        audio().reset();
        return r;
    }

    // Of the starts of `clip`, the share whose first 50 ms are at least `gain` times the music alone.
    static double standingOut(const Recording& whole, const Recording& music, const std::string& clip, double gain) {
        auto it = whole.starts.find(clip);
        if (it == whole.starts.end()) return 0;
        const size_t window = GameAudio::kRate / 20;
        int loud = 0;
        for (size_t at : it->second) loud += rms(whole.pcm, at, window) >= gain * rms(music.pcm, at, window) ? 1 : 0;
        return double(loud) / double(it->second.size());
    }

    void expectFightHeard(const char* scene, int frames, std::vector<const char*> clips) {
        SCOPED_TRACE(scene);
        Recording whole = record(scene, frames, false);
        Recording music = record(scene, frames, true);
        // Nothing at full scale, and the limiter's ceiling holds.
        int peak = 0;
        for (int16_t x : whole.pcm) peak = std::max(peak, std::abs(int(x)));
        EXPECT_LT(peak, 32767);
        EXPECT_LE(peak, int(0.89f * 32767) + 1);
        // The music plays under the fight throughout.
        for (size_t second = 5; second + 1 < size_t(frames / 60); second += 5)
            EXPECT_GT(rms(music.pcm, second * GameAudio::kRate, GameAudio::kRate), 300) << "second " << second;
        for (const char* clip : clips) {
            SCOPED_TRACE(clip);
            ASSERT_TRUE(whole.starts.count(clip));
            EXPECT_GE(whole.starts[clip].size(), 3u);
            // Shots and hits rise 3 dB above the music where they start, explosions 6 dB.
            double gain = std::string(clip) == sounds::kExplosion ? 2.0 : 1.41;
            EXPECT_GE(standingOut(whole, music, clip, gain), 0.7);
        }
    }
};

// Plays `frames` frames of whatever scene is loaded into `out`.
void listen(GameAudio& audio, std::vector<int16_t>& out, int frames, const std::function<void()>& frame) {
    for (int f = 0; f < frames; ++f) {
        frame();
        audio.update();
        size_t at = out.size();
        out.resize(at + 2 * kPerFrame);
        audio.render(out.data() + at, kPerFrame);
    }
}

TEST_F(GameAudioTest, MusicTheNextSceneStartsTooRunsOnAcrossTheChangeAndOtherwiseFadesOut) {
    auto musicScene = [](const char* clip) {
        return [clip](Scene& s) {
            auto& music = s.create("Music").addComponent<AudioSource>();
            music.clip = clip;
            music.loop = true;
            music.playOnEnable = true;
        };
    };
    auto step = [this] { frame(); };
    // Straight through: one scene, twelve seconds (past the song's intro).
    audio().reset();
    loadScene(musicScene(sounds::kMusicMenu));
    std::vector<int16_t> through;
    listen(audio(), through, 720, step);
    // The same with a change of scene halfway, the next scene starting the same song.
    audio().reset();
    loadScene(musicScene(sounds::kMusicMenu));
    std::vector<int16_t> changed;
    listen(audio(), changed, 360, step);
    loadScene(musicScene(sounds::kMusicMenu));
    listen(audio(), changed, 360, step);
    ASSERT_EQ(changed.size(), through.size());
    EXPECT_TRUE(changed == through) << "the song started over at the change";
    // A scene without it: the song holds a second, then fades out within two more.
    loadScene([](Scene&) {});
    std::vector<int16_t> after;
    listen(audio(), after, 240, step);
    EXPECT_GT(rms(after, kPerFrame * 30, kPerFrame * 20), 300);
    EXPECT_EQ(rms(after, kPerFrame * 200, kPerFrame * 40), 0);
    audio().reset();
}

TEST_F(GameAudioTest, TheFirstStageSoundsItsShotsHitsAndExplosionsOverTheMusic) {
    expectFightHeard("QelPScene1-FP", 45 * 60, {sounds::kPlayerShot, sounds::kHit, sounds::kExplosion});
}

TEST_F(GameAudioTest, TheSnakeStageSoundsItsFightOverTheMusic) {
    expectFightHeard("QelPScene2-FP", 45 * 60, {sounds::kPlayerShot, sounds::kHit});
}

TEST_F(GameAudioTest, TheBossFightSoundsItsFightOverTheMusic) {
    expectFightHeard("QelPScene3-FP", 45 * 60, {sounds::kPlayerShot, sounds::kHit});
}

// A clip of `layers` voices of one 20 s note each: every layer takes well over a frame's making budget, so between
// frames it is made one layer a frame.
SoundSet slowClip(int layers, bool loop) {
    SoundRecipe r;
    r.name = "slow";
    r.loop = loop;
    r.tempo = 120;
    for (int i = 0; i < layers; ++i) {
        SoundVoice v;
        v.wave = Waveform::Sine;
        v.notes = {{57 + i, 40}};
        r.voices.push_back(v);
    }
    return SoundSet{{r}, {}};
}

// A sound asked for before it is made starts once it is: a loop whenever that is, a one-shot only while it still
// belongs to the moment it was played.
TEST_F(GameAudioTest, ASoundNotMadeYetStartsWhenMadeAndALateOneShotIsLetGo) {
    struct Case {
        int layers;
        bool loop;
        bool heard;
    } cases[] = {{2, false, true}, {24, false, false}, {24, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layers << " layers, loop " << c.loop);
        SoundSet set = slowClip(c.layers, c.loop);
        AudioLibrary::add(set.clips[0]);
        GameAudio audio(set, ClipMaking::BetweenFrames);
        loadScene([&](Scene& s) {
            auto& src = s.create("Source").addComponent<AudioSource>();
            src.clip = "slow";
            src.loop = c.loop;
            src.playOnEnable = true;
        });
        std::vector<int16_t> out;
        listen(audio, out, 40, [this] { frame(); });
        EXPECT_TRUE(audio.allMade());
        int peak = 0;
        for (int16_t x : out) peak = std::max(peak, std::abs(int(x)));
        EXPECT_EQ(peak > 1000, c.heard) << "peak " << peak;
    }
}

// Clips made on the worker are the ones made on first use, sample for sample; and a worker still busy is stopped
// when the sound closes.
TEST_F(GameAudioTest, ClipsMadeOnTheWorkerSoundTheSameAsOnesMadeOnFirstUse) {
    const SoundSet set{gameSounds(), gameSongs()};
    { GameAudio closedAtOnce(set, ClipMaking::Worker); }
    auto menuMusic = [](Scene& s) {
        auto& music = s.create("Music").addComponent<AudioSource>();
        music.clip = sounds::kMusicMenu;
        music.loop = true;
        music.playOnEnable = true;
    };
    GameAudio worker(set, ClipMaking::Worker);
    worker.makeAll();
    ASSERT_TRUE(worker.allMade());
    loadScene(menuMusic);
    std::vector<int16_t> made;
    listen(worker, made, 120, [this] { frame(); });
    audio().reset();
    loadScene(menuMusic);
    std::vector<int16_t> firstUse;
    listen(audio(), firstUse, 120, [this] { frame(); });
    audio().reset();
    EXPECT_GT(rms(made, 0, made.size() / 2), 300);
    EXPECT_TRUE(made == firstUse);
}
} // namespace
