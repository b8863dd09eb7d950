// The mixer: never clips however many sounds pile up, caps the voices of one sound, joins starts that coincide,
// plays sections in order and loops back to the right one, follows volume, pause and stop without clicks.
#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
constexpr int kRate = 8000;

// A constant full-scale clip of `frames` stereo frames.
std::vector<int16_t> flat(size_t frames, int16_t value = 32000) { return std::vector<int16_t>(2 * frames, value); }

std::vector<int16_t> render(AudioMixer& m, size_t frames) {
    std::vector<int16_t> out(2 * frames);
    m.render(out.data(), frames);
    return out;
}

int peak(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    int p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(static_cast<int>(s[i])));
    return p;
}

std::vector<int16_t> sine(size_t frames, double hz, double amplitude) {
    std::vector<int16_t> s(2 * frames);
    for (size_t i = 0; i < frames; ++i)
        s[2 * i] = s[2 * i + 1] = static_cast<int16_t>(amplitude * std::sin(6.283185307 * hz * double(i) / kRate));
    return s;
}

TEST(AudioMixerTest, TwentyLoudSoundsAtOnceAreHeldUnderTheCeilingNotClipped) {
    AudioMixer m(kRate);
    // Twenty distinct full-scale sounds, so neither the cap nor the join thins them out.
    for (int i = 0; i < 20; ++i) ASSERT_GT(m.start(m.addClip("boom" + std::to_string(i), sine(kRate, 100, 32000)), 1, false), 0);
    std::vector<int16_t> out = render(m, kRate / 2);
    const int ceiling = static_cast<int>(0.89f * 32767);
    EXPECT_LE(peak(out), ceiling + 1);
    EXPECT_GT(peak(out), ceiling - 200) << "the limiter holds the sum at its ceiling, not far below";
    // The waves keep their shape: only their crests touch the ceiling, where clipping would flatten them.
    size_t atCeiling = static_cast<size_t>(std::count_if(out.begin(), out.end(), [&](int16_t x) { return std::abs(x) >= ceiling - 30; }));
    EXPECT_LT(atCeiling, out.size() / 20);
    // One sound alone passes at the master gain, untouched by the limiter.
    AudioMixer alone(kRate);
    alone.start(alone.addClip("one", flat(kRate, 16000)), 1.0f, false);
    EXPECT_NEAR(peak(render(alone, kRate / 4)), 16000 * 0.7, 40);
}

TEST(AudioMixerTest, ASoundKeepsToItsVoiceCapTheOldestGivingWay) {
    AudioMixer m(kRate);
    int shot = m.addClip("shot", flat(kRate), 2);
    std::vector<long long> voices;
    for (int i = 0; i < 4; ++i) {
        voices.push_back(m.start(shot, 0.1f, false));
        render(m, kRate / 10); // 100 ms apart: no joining
    }
    for (long long v : voices) ASSERT_GT(v, 0);
    EXPECT_FALSE(m.playing(voices[0]));
    EXPECT_FALSE(m.playing(voices[1]));
    EXPECT_TRUE(m.playing(voices[2]));
    EXPECT_TRUE(m.playing(voices[3]));
    // Two voices of 0.1: the sum, at master gain 0.7, is 2 * 0.1 * 0.7 of the clip.
    EXPECT_NEAR(peak(render(m, kRate / 10), kRate / 20), 32000 * 0.14, 40);
}

TEST(AudioMixerTest, StartsThatCoincideJoinTheFirstVoice) {
    AudioMixer m(kRate);
    int roar = m.addClip("roar", flat(kRate, 10000), 4);
    long long first = m.start(roar, 0.5f, false);
    ASSERT_GT(first, 0);
    // Four ships sent off in the same frame: one voice, as loud as the loudest of them.
    EXPECT_EQ(m.start(roar, 0.8f, false), -1);
    EXPECT_EQ(m.start(roar, 0.3f, false), -1);
    EXPECT_NEAR(peak(render(m, kRate / 10), kRate / 20), 10000 * 0.8 * 0.7, 30);
    // Later than the join window, a start is a voice of its own.
    EXPECT_GT(m.start(roar, 0.5f, false), 0);
}

TEST(AudioMixerTest, SectionsPlayInOrderAndALoopReturnsToItsLoopSection) {
    AudioMixer m(kRate);
    int a = m.addSection(std::vector<int16_t>(20, 1000));
    int b = m.addSection(std::vector<int16_t>(20, 2000));
    int c = m.addSection(std::vector<int16_t>(20, 3000));
    long long v = m.start(m.addSound("song", {a, b, c}, 1), 1.0f, true);
    std::vector<int16_t> out = render(m, 60);
    // Frames 0-9 a, 10-19 b, 20-29 c, then b and c again: the intro plays once.
    auto level = [&](size_t frame) { return static_cast<int>(std::lround(out[2 * frame] / 0.7)); };
    for (size_t f : {0u, 9u}) EXPECT_NEAR(level(f), 1000, 2) << f;
    for (size_t f : {10u, 19u, 30u, 39u}) EXPECT_NEAR(level(f), 2000, 2) << f;
    for (size_t f : {20u, 29u, 40u, 49u}) EXPECT_NEAR(level(f), 3000, 2) << f;
    EXPECT_TRUE(m.playing(v));
    // A one-shot ends after its last section.
    long long once = m.start(m.addSound("once", {a, b}), 1.0f, false);
    render(m, 41);
    EXPECT_FALSE(m.playing(once));
}

TEST(AudioMixerTest, ASoundWaitsForItsPendingSectionsAndAnEmptyOneCannotHoldALoop) {
    AudioMixer m(kRate);
    int made = m.addSection(flat(100, 8000));
    int later = m.addPendingSection();
    int song = m.addSound("song", {made, later}, 0, 1);
    EXPECT_FALSE(m.ready(song));
    EXPECT_LT(m.start(song, 1, true), 0);
    EXPECT_EQ(peak(render(m, 50)), 0);
    m.fillSection(later, flat(100, 8000));
    ASSERT_TRUE(m.ready(song));
    long long v = m.start(song, 1, true);
    ASSERT_GT(v, 0);
    EXPECT_GT(peak(render(m, 400)), 0);
    EXPECT_TRUE(m.playing(v));
    // A section made empty still takes a frame, so a loop of it renders instead of spinning in place.
    int nothing = m.addPendingSection();
    int empty = m.addSound("empty", {nothing}, 0, 1);
    m.fillSection(nothing, {});
    ASSERT_TRUE(m.ready(empty));
    m.start(empty, 1, true);
    EXPECT_EQ(render(m, 100).size(), 200u);
}

TEST(AudioMixerTest, ASectionAtALowerRateIsStretchedToItsLength) {
    AudioMixer m(kRate);
    std::vector<int16_t> ramp;
    for (int i = 0; i < 100; ++i) ramp.insert(ramp.end(), {static_cast<int16_t>(i * 100), static_cast<int16_t>(i * 100)});
    long long v = m.start(m.addSound("half", {m.addSection(ramp, kRate / 2)}), 1.0f, false);
    std::vector<int16_t> out = render(m, 199);
    // Every other frame falls between two of the section's: it is their mean.
    EXPECT_NEAR(out[2 * 20] / 0.7, 1000, 2);
    EXPECT_NEAR(out[2 * 21] / 0.7, 1050, 2);
    EXPECT_TRUE(m.playing(v));
    render(m, 2);
    EXPECT_FALSE(m.playing(v));
}

TEST(AudioMixerTest, StopPauseAndVolumeMoveSmoothly) {
    AudioMixer m(kRate);
    long long v = m.start(m.addClip("hum", flat(kRate, 20000)), 1.0f, true);
    render(m, 100);
    m.setVolume(v, 0.5f);
    std::vector<int16_t> out = render(m, 100);
    // No jump larger than a ramp's step between frames, and the new level reached within a few milliseconds.
    for (size_t i = 2; i < out.size(); i += 2) EXPECT_LT(std::abs(out[i] - out[i - 2]), 400) << i;
    EXPECT_NEAR(out.back(), 20000 * 0.5 * 0.7, 30);
    m.setPaused(v, true);
    EXPECT_EQ(peak(render(m, 50)), 0);
    m.setPaused(v, false);
    m.stop(v);
    EXPECT_FALSE(m.playing(v));
    out = render(m, 100);
    EXPECT_GT(peak(out, 0, 4), 0) << "a stop fades rather than cuts";
    EXPECT_EQ(peak(out, 100), 0);
    // Unknown sounds and ids do nothing.
    EXPECT_EQ(m.start(m.find("nothing"), 1.0f, false), -1);
    m.stop(12345);
    EXPECT_FALSE(m.playing(12345));
}

TEST(AudioMixerTest, MusicAndEffectsGainsScaleTheirOwnVoicesFromTheFirstSample) {
    AudioMixer m(kRate);
    const int song = m.addClip("song", flat(kRate, 10000));
    const int shot = m.addClip("shot", flat(kRate, 10000));
    m.setMusic(song);
    m.setGroupGains(0.5f, 0.0f);
    m.start(shot, 1.0f, true);
    EXPECT_EQ(peak(render(m, 50)), 0) << "an effect at 0 is silent from its start";
    m.start(song, 1.0f, true);
    std::vector<int16_t> out = render(m, 50);
    EXPECT_NEAR(out[0], 10000 * 0.5 * 0.7, 30);
    EXPECT_NEAR(out.back(), 10000 * 0.5 * 0.7, 30);
    // Raising the effects glides the running shot in.
    m.setGroupGains(0.5f, 1.0f);
    out = render(m, 200);
    for (size_t i = 2; i < out.size(); i += 2) EXPECT_LT(std::abs(out[i] - out[i - 2]), 400) << i;
    EXPECT_NEAR(out.back(), 10000 * 1.5 * 0.7, 30);
}
} // namespace
