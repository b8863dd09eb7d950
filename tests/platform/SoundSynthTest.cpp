// Every clip of the game synthesised: audible, of its length, and loops without a seam.
#include "content/sounds/GameSounds.h"
#include "platform/SoundSynth.h"

#include <gtest/gtest.h>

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
