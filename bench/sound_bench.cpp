// What the sound costs: opening the game's sound before the first frame, synthesising every clip and song (made
// after it, ahead of need), and mixing one frame of a busy fight over the music, with the heap allocations of such a
// frame.
#include "bench/AllocationCounter.h"
#include "content/sounds/GameSounds.h"
#include "platform/AudioMixer.h"
#include "platform/GameAudio.h"
#include "platform/SoundSynth.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// What the first frame waits for: the mixer laid out for every clip, none of them made yet.
void BM_OpenGameAudio(benchmark::State& state) {
    const SoundSet set{gameSounds(), gameSongs()};
    for (auto _ : state) {
        GameAudio audio(set, ClipMaking::OnFirstUse);
        benchmark::DoNotOptimize(audio.allMade());
    }
}
BENCHMARK(BM_OpenGameAudio)->Unit(benchmark::kMillisecond)->Iterations(20);

// Everything GameAudio makes once the game runs: clips at the mix's rate, songs' sections at half of it.
void BM_SynthesiseEverything(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        seconds = 0;
        for (const SoundRecipe& s : gameSounds()) {
            benchmark::DoNotOptimize(synthesise(s, GameAudio::kRate).data());
            seconds += s.length();
        }
        for (const SongRecipe& song : gameSongs())
            for (const SoundRecipe& section : song.sections) {
                benchmark::DoNotOptimize(synthesise(section, GameAudio::kRate / 2).data());
                seconds += section.length();
            }
    }
    state.counters["seconds_of_sound"] = seconds;
}
BENCHMARK(BM_SynthesiseEverything)->Unit(benchmark::kMillisecond)->Iterations(3);

// One game frame of mix (735 sound frames): a song and, every few frames, a shot, a hit or an explosion.
void BM_MixBusyFrame(benchmark::State& state) {
    AudioMixer mixer(GameAudio::kRate);
    std::vector<int> order;
    for (const SoundRecipe& section : gameSongs().front().sections)
        order.push_back(mixer.addSection(synthesise(section, GameAudio::kRate / 2), GameAudio::kRate / 2));
    mixer.start(mixer.addSound("song", order, 1, 1), 0.8f, true);
    int effects[3];
    const char* names[3] = {sounds::kPlayerShot, sounds::kHit, sounds::kExplosion};
    for (int i = 0; i < 3; ++i)
        for (const SoundRecipe& s : gameSounds())
            if (s.name == names[i]) effects[i] = mixer.addClip(s.name, synthesise(s, GameAudio::kRate), s.maxVoices);
    std::vector<int16_t> out(2 * GameAudio::kRate / 60);
    long long frame = 0;
    measuredFrames(state, [&] {
        ++frame;
        if (frame % 12 == 0) mixer.start(effects[0], 1.0f, false);
        if (frame % 7 == 0) mixer.start(effects[1], 0.8f, false);
        if (frame % 3 == 0) mixer.start(effects[2], 0.85f, false);
        mixer.render(out.data(), out.size() / 2);
    });
}
BENCHMARK(BM_MixBusyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
} // namespace

BENCHMARK_MAIN();
