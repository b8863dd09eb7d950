/*
 * Adds tones and voices into two buffers of doubles, then mixes them down to 16-bit samples. Each
 * call of step takes one layer: renderTone draws a single glide, while renderVoice repeats its
 * notes through renderNote until the buffer is full. Each tone and each voice starts its own noise
 * and filter, so a layer's sound does not depend on what was made before it.
 */
#include "platform/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr double kTwoPi = 6.283185307179586;

double midiToHz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

// Deterministic white noise, so clips are the same on every run.
struct Noise {
    // Must not be 0, or the shifts would give 0 for ever. From any other seed the state stays
    // non-zero and next() lies between -1 and 1.
    uint32_t state = 0x12345678u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

double wave(Waveform w, double phase, Noise& noise) {
    double f = phase - std::floor(phase);
    switch (w) {
    case Waveform::Sine: return std::sin(kTwoPi * f);
    case Waveform::Square: return f < 0.5 ? 0.8 : -0.8;
    case Waveform::Saw: return 2.0 * f - 1.0;
    case Waveform::Triangle: return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
    case Waveform::Noise: return noise.next();
    }
    return 0;
}

// One-pole low-pass; softens square and saw edges and shapes noise.
struct LowPass {
    double y = 0;
    double a = 1;
    // `a` is the share of the gap to the input closed per sample: 6000 Hz at a rate of 44100 gives
    // about 0.57.
    void setCutoff(double cutoffHz, double rate) { a = 1.0 - std::exp(-kTwoPi * std::min(cutoffHz, rate * 0.45) / rate); }
    double run(double x) {
        y += a * (x - y);
        return y;
    }
};

// Pitch, vibrato and filter cut-off move slowly: they are worked out once per this many samples, not per sample.
constexpr size_t kControl = 16;

void renderTone(const SoundTone& t, int rate, std::vector<double>& left, std::vector<double>& right) {
    Noise noise;
    LowPass lp;
    if (t.wave != Waveform::Noise) lp.setCutoff(6000, rate);
    const bool filtered = t.wave == Waveform::Square || t.wave == Waveform::Saw;
    size_t start = static_cast<size_t>(std::max(0.0f, t.delay) * static_cast<float>(rate));
    size_t count = static_cast<size_t>(std::max(0.0f, t.duration) * static_cast<float>(rate));
    double phase = 0, inc = 0;
    // At least 1 Hz, since the glide divides by f0. It moves by equal ratios: from 200 to 800 Hz
    // it is at 400 halfway.
    double f0 = std::max(1.0f, t.startFrequency), f1 = std::max(1.0f, t.endFrequency);
    for (size_t i = 0; i < count && start + i < left.size(); ++i) {
        double sec = static_cast<double>(i) / rate;
        if (i % kControl == 0) {
            double k = t.duration > 0 ? sec / t.duration : 0;
            double freq = f0 * std::pow(f1 / f0, k);
            if (t.vibratoDepth > 0)
                freq *= std::pow(2.0, t.vibratoDepth * std::sin(kTwoPi * t.vibratoRate * sec) / 12.0);
            if (t.wave == Waveform::Noise) lp.setCutoff(freq, rate);
            inc = freq / rate;
        }
        double s;
        if (t.wave == Waveform::Noise) {
            s = lp.run(noise.next()) * 2.0;
        } else {
            // Summing the phase, rather than multiplying time by frequency, lets the pitch change
            // without a jump in the wave.
            phase += inc;
            s = wave(t.wave, phase, noise);
            if (filtered) s = lp.run(s);
        }
        double env = 1.0;
        if (t.attack > 0 && sec < t.attack) env = sec / t.attack;
        double remain = t.duration - sec;
        // Multiplied into the attack, so the two may overlap: 0.05 s into a 0.1 s tone with 0.08 s
        // of each, env is 0.625 * 0.625, about 0.39.
        if (t.decay > 0 && remain < t.decay) env *= std::max(0.0, remain / t.decay);
        double v = s * env * t.volume;
        left[start + i] += v;
        right[start + i] += v;
    }
}

// `count` may be cut short by the end of the buffer, but `dur` is the note's full length, so the
// release stays at the note's own end. Filter and noise carry on from note to note; the phase
// starts again at 0.
void renderNote(const SoundVoice& voice, int pitch, double dur, int rate, Noise& noise, LowPass& lp, double gl,
                double gr, double* left, double* right, size_t count) {
    const bool bendy = voice.pitchDrop > 0 || voice.vibratoDepth > 0;
    const bool filtered = voice.wave == Waveform::Square || voice.wave == Waveform::Saw;
    // The release lies inside the note's length, and the least of 4 ms keeps a note from breaking
    // off at full level.
    const double rel = std::max(0.004, static_cast<double>(voice.release));
    // The pluck's fall, exp(-t / pluck), as one factor per sample.
    const double fall = voice.pluck > 0 ? std::exp(-1.0 / (voice.pluck * rate)) : 1.0;
    double pluck = 1.0;
    double phase = 0, inc = 0;
    if (filtered) lp.setCutoff(4500, rate);
    for (size_t i = 0; i < count; ++i) {
        double sec = static_cast<double>(i) / rate;
        if (i == 0 || (bendy && i % kControl == 0)) {
            double p = pitch;
            // The drop is linear, then stays: pitch 60 with a drop of 12 is 54 at 0.06 s and 48
            // from 0.12 s on.
            if (voice.pitchDrop > 0) p -= voice.pitchDrop * std::min(1.0, sec / 0.12);
            double freq = midiToHz(p);
            if (voice.vibratoDepth > 0 && sec > 0.15)
                freq *= std::pow(2.0, voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoRate * sec) / 12.0);
            if (voice.wave == Waveform::Noise) lp.setCutoff(freq, rate);
            inc = freq / rate;
        }
        double s;
        if (voice.wave == Waveform::Noise) {
            s = lp.run(noise.next()) * 1.5;
        } else {
            phase += inc;
            s = wave(voice.wave, phase, noise);
            if (filtered) s = lp.run(s);
        }
        double env = pluck;
        pluck *= fall;
        if (voice.attack > 0 && sec < voice.attack) env *= sec / voice.attack;
        double remain = dur - sec;
        if (remain < rel) env *= std::max(0.0, remain / rel);
        left[i] += s * env * gl;
        right[i] += s * env * gr;
    }
}

void renderVoice(const SoundVoice& voice, double tempo, int rate, std::vector<double>& left,
                 std::vector<double>& right) {
    double beatsTotal = 0;
    for (const Note& n : voice.notes) beatsTotal += std::max(0.0f, n.beats);
    if (beatsTotal <= 0 || tempo <= 0) return;
    Noise noise;
    LowPass lp;
    const double secPerBeat = 60.0 / tempo;
    const size_t total = left.size();
    // Panning lowers the far side and leaves the near one at full volume: pan 0.5 gives factors of
    // 0.5 left and 1 right.
    const double gl = voice.volume * std::min(1.0, 1.0 - voice.pan), gr = voice.volume * std::min(1.0, 1.0 + voice.pan);
    size_t cursor = 0;
    // The pattern repeats until the clip ends.
    while (cursor < total) {
        size_t before = cursor;
        for (const Note& n : voice.notes) {
            double dur = std::max(0.0f, n.beats) * secPerBeat;
            size_t count = static_cast<size_t>(dur * rate);
            // A negative pitch is a rest: nothing is drawn, but the cursor still moves on.
            if (n.pitch >= 0)
                renderNote(voice, n.pitch, dur, rate, noise, lp, gl, gr, left.data() + cursor, right.data() + cursor,
                           std::min(count, total - cursor));
            cursor += count;
            // Needed before the next note: past the end, total - cursor would wrap round to a huge
            // count and the writes would leave the buffers.
            if (cursor >= total) break;
        }
        if (cursor == before) break; // notes too short to take a sample
    }
}
} // namespace

// Members are set in the order they are declared, so frames_ and fade_ must stay ahead of the
// buffers sized from them. The overrun is a fiftieth of a second, 882 frames at 44100, but at most
// a quarter of the clip.
Synthesis::Synthesis(const SoundRecipe& recipe, int sampleRate)
    : recipe_(&recipe), rate_(sampleRate),
      frames_(static_cast<size_t>(std::max(0.0f, recipe.length()) * static_cast<float>(sampleRate))),
      // A loop is rendered a little past its end; that overrun is blended into the start, so the seam
      // continues exactly what came before it and does not click.
      fade_(recipe.loop ? std::min(frames_ / 4, static_cast<size_t>(sampleRate / 50)) : 0),
      left_(frames_ + fade_, 0.0), right_(frames_ + fade_, 0.0) {}

// next_ runs through the tones and on into the voices: with 2 tones, 3 means voice 1. A recipe
// with neither goes straight to the mix-down and gives silence.
bool Synthesis::step() {
    if (done_) return true;
    const SoundRecipe& recipe = *recipe_;
    if (next_ < recipe.tones.size()) {
        // A copy, because a loop's tones are lengthened to sound on through the overrun. Voices
        // repeat until the longer buffer is full anyway.
        SoundTone t = recipe.tones[next_++];
        if (recipe.loop) t.duration += static_cast<float>(fade_) / static_cast<float>(rate_);
        renderTone(t, rate_, left_, right_);
        return false;
    }
    if (next_ < recipe.tones.size() + recipe.voices.size()) {
        renderVoice(recipe.voices[next_++ - recipe.tones.size()], recipe.tempo, rate_, left_, right_);
        return false;
    }
    for (size_t i = 0; i < fade_; ++i) {
        double k = static_cast<double>(i) / static_cast<double>(fade_);
        // At i = 0 this is wholly the sample that follows the last kept frame; the weight then
        // moves over to the clip's own start.
        left_[i] = left_[i] * k + left_[frames_ + i] * (1.0 - k);
        right_[i] = right_[i] * k + right_[frames_ + i] * (1.0 - k);
    }
    out_.resize(frames_ * 2);
    for (size_t i = 0; i < frames_; ++i) {
        // Soft saturation keeps loud layers from clipping harshly.
        double l = std::tanh(left_[i] * recipe.volume), r = std::tanh(right_[i] * recipe.volume);
        out_[2 * i] = static_cast<int16_t>(std::lround(l * 32000.0));
        out_[2 * i + 1] = static_cast<int16_t>(std::lround(r * 32000.0));
    }
    left_ = {};
    right_ = {};
    done_ = true;
    return true;
}

std::vector<int16_t> synthesise(const SoundRecipe& recipe, int sampleRate) {
    Synthesis s(recipe, sampleRate);
    while (!s.step()) {
    }
    return s.take();
}
