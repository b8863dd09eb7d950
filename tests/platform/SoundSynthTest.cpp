// Every clip of the game synthesised: audible, of its length, and loops without a seam.
#include "content/sounds/GameSounds.h"
#include "platform/AudioMixer.h"
#include "platform/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

double rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}


TEST(SoundSynthTest, SynthesisedClipsAreAudibleAndLoopsHaveNoSeam) {
    const int rate = 22050;
    for (const SoundRecipe& s : gameSounds()) {
        std::vector<int16_t> pcm = synthesise(s, rate);
        size_t frames = static_cast<size_t>(s.length() * rate);
        ASSERT_EQ(pcm.size(), frames * 2) << s.name;
        EXPECT_GT(rms(pcm, 0, pcm.size()), 300) << s.name;
        if (s.loop) {
            // The jump from the last sample back to the first is no bigger than a few ordinary steps.
            double steps = 0;
            for (size_t i = 2; i < pcm.size(); i += 2) steps += std::fabs(double(pcm[i]) - pcm[i - 2]);
            double mean = steps / static_cast<double>(frames - 1);
            double seam = std::fabs(double(pcm[0]) - pcm[pcm.size() - 2]);
            EXPECT_LE(seam, 4 * mean) << s.name;
        }
    }
}
} // namespace

namespace {
// Seconds after which the sound, past its first `skip` seconds, comes round again: the shortest lag at which every
// sample from there on equals the one that lag later; 0 when it never does. A section heard twice within the song
// matches for a while, not to the end.
double repeatSeconds(const std::vector<int16_t>& pcm, int rate, double skip) {
    const size_t from = 2 * static_cast<size_t>(std::lround(skip * rate));
    for (size_t lag = 2 * static_cast<size_t>(rate); from + lag + 2 * static_cast<size_t>(rate) < pcm.size(); lag += 2) {
        size_t t = from;
        while (t + lag < pcm.size() && pcm[t] == pcm[t + lag]) ++t;
        if (t + lag == pcm.size()) return double(lag / 2) / rate;
    }
    return 0;
}

std::vector<int16_t> play(const SongRecipe& song, int rate, double seconds) {
    AudioMixer mixer(rate);
    std::vector<int> order;
    std::vector<int> made(song.sections.size(), -1);
    for (int i : song.order) {
        if (made[size_t(i)] < 0) made[size_t(i)] = mixer.addSection(synthesise(song.sections[size_t(i)], rate));
        order.push_back(made[size_t(i)]);
    }
    mixer.start(mixer.addSound(song.name, order, song.loopFrom), 1.0f, true);
    std::vector<int16_t> out(2 * static_cast<size_t>(seconds * rate));
    mixer.render(out.data(), out.size() / 2);
    return out;
}

TEST(SoundSynthTest, EverySongPlaysNinetySecondsBeforeItsSoundComesRoundAgain) {
    const int rate = 8000;
    // The measure itself: a song of one looped section repeats after that section.
    SongRecipe one;
    one.sections.push_back(gameSongs().front().sections[1]);
    one.order = {0};
    double section = one.sections[0].length();
    EXPECT_NEAR(repeatSeconds(play(one, rate, 4 * section + 10), rate, 0), section, 0.05);
    for (const SongRecipe& s : gameSongs()) {
        double intro = s.length() - s.loopLength();
        double measured = repeatSeconds(play(s, rate, intro + 2 * s.loopLength() + 10), rate, intro);
        EXPECT_GE(measured, 90) << s.name;
        EXPECT_NEAR(measured, s.loopLength(), 0.1) << s.name;
    }
}
} // namespace
