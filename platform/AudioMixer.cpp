/*
 * Sections hold samples, sounds list section indexes, and voices are running instances of sounds.
 * Starting a sound fills a voice slot; rendering adds the unpaused voices into a float buffer
 * block by block, limits the sum and writes 16-bit frames. Stopping a running voice only marks it
 * as fading, and mixing frees the slot once its gain reaches zero. The clock counts rendered
 * frames, so voice ages and the joining window advance only through rendering. Nothing here locks,
 * so callers on different threads must keep their calls apart.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

// The rate is raised to at least 1 because the other values divide by it or scale with it. At
// 48000 Hz a full-scale volume change takes about 240 frames, the joining window is 1440 frames
// and a peak is held for 2400.
AudioMixer::AudioMixer(int sampleRate, Settings settings)
    : rate_(std::max(1, sampleRate)), settings_(settings),
      // About 5 ms to reach a new volume: quick enough for a stop, slow enough not to click.
      smoothing_(1.0f / (0.005f * static_cast<float>(rate_))),
      release_(1.0f - std::exp(-1.0f / (std::max(0.001f, settings.releaseSeconds) * static_cast<float>(rate_)))),
      joinFrames_(static_cast<size_t>(0.03 * rate_)), holdFrames_(static_cast<int>(0.05 * rate_)) {}

int AudioMixer::addSection(std::vector<int16_t> samples, int rate) {
    // Samples come in left/right pairs, so an odd last one is dropped to keep whole frames.
    if (samples.size() % 2) samples.pop_back();
    // A 24000 Hz section in a 48000 Hz mix advances 0.5 frames per output frame; a rate of 0 means
    // the mix's own rate.
    double step = rate > 0 ? static_cast<double>(rate) / rate_ : 1.0;
    sections_.push_back({std::move(samples), step});
    return static_cast<int>(sections_.size()) - 1;
}

int AudioMixer::addPendingSection(int rate) {
    int section = addSection({}, rate);
    sections_.back().pending = true;
    return section;
}

void AudioMixer::fillSection(int section, std::vector<int16_t> samples) {
    if (section < 0 || section >= static_cast<int>(sections_.size())) return;
    if (samples.size() % 2) samples.pop_back();
    // A voice steps through sections by their length; one of none would never be left.
    if (samples.empty()) samples.assign(2, 0);
    Section& s = sections_[static_cast<size_t>(section)];
    // The step set when the section was reserved stays, so the samples must be at that rate.
    s.pcm = std::move(samples);
    s.pending = false;
}

int AudioMixer::addSound(const std::string& name, std::vector<int> sections, int loopFrom, int maxVoices) {
    // Unknown and empty sections are dropped: mixing indexes sections unchecked, and a looped
    // sound made only of empty ones would never finish a block. Pending ones stay, since they are
    // filled before they can play.
    std::erase_if(sections, [&](int s) {
        if (s < 0 || s >= static_cast<int>(sections_.size())) return true;
        const Section& sec = sections_[static_cast<size_t>(s)];
        return !sec.pending && sec.pcm.size() < 2;
    });
    Sound s{name, std::move(sections), 0, std::max(1, maxVoices)};
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs bounds in order.
    s.loopFrom = std::clamp(loopFrom, 0, std::max(0, static_cast<int>(s.sections.size()) - 1));
    sounds_.push_back(std::move(s));
    return static_cast<int>(sounds_.size()) - 1;
}

int AudioMixer::find(const std::string& name) const {
    for (size_t i = 0; i < sounds_.size(); ++i)
        if (sounds_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A sound with no sections counts as ready, which is why start also tests for an empty list.
bool AudioMixer::ready(int sound) const {
    if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return false;
    for (int s : sounds_[static_cast<size_t>(sound)].sections)
        if (sections_[static_cast<size_t>(s)].pending) return false;
    return true;
}

AudioMixer::Voice* AudioMixer::voice(long long id) {
    // Free slots carry id 0 and a failed start returns -1, so neither can match a voice.
    if (id <= 0) return nullptr;
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::voice(long long id) const { return const_cast<AudioMixer*>(this)->voice(id); }

long long AudioMixer::start(int sound, float volume, bool loop) {
    if (!ready(sound) || sounds_[static_cast<size_t>(sound)].sections.empty()) return -1;
    const Sound& s = sounds_[static_cast<size_t>(sound)];
    volume = std::clamp(volume, 0.0f, 1.0f);
    int count = 0;
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        // A fading voice is on its way out: it neither takes a join nor counts toward the cap.
        if (!v.id || v.sound != sound || v.fading) continue;
        // At 48000 Hz, a second start 1000 frames after the first only raises that voice's volume
        // if louder; at 1440 frames it gets its own voice.
        if (static_cast<size_t>(clock_ - v.startedAt) < joinFrames_ && v.part == 0) {
            v.volume = std::max(v.volume, volume);
            return -1;
        }
        ++count;
        if (!oldest || v.startedAt < oldest->startedAt) oldest = &v;
    }
    // With a cap of 4 and 4 sounding, the oldest fades while the new one begins, so five may
    // overlap briefly.
    if (count >= s.maxVoices && oldest) oldest->fading = true;
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (!v.id) {
            slot = &v;
            break;
        }
    if (!slot) {
        // Every voice busy: the oldest one-shot gives way; music and loops are never cut for an effect.
        for (Voice& v : voices_)
            if (!v.loop && (!slot || v.startedAt < slot->startedAt)) slot = &v;
        if (!slot) return -1;
    }
    *slot = Voice{};
    slot->id = nextId_++;
    slot->sound = sound;
    slot->volume = volume;
    slot->gain = volume * groupGain(sounds_[static_cast<size_t>(sound)]); // a sound starts at its level: the clip's own attack shapes its onset
    slot->loop = loop;
    slot->startedAt = clock_;
    return slot->id;
}

// Voices must be cleared along with the clock, since their start times would otherwise lie ahead
// of it. The id counter runs on, so an old id cannot reach a new voice.
void AudioMixer::reset() {
    for (Voice& v : voices_) v = Voice{};
    envelope_ = 0;
    holdLeft_ = 0;
    clock_ = 0;
}

void AudioMixer::stop(long long id) {
    if (Voice* v = voice(id)) {
        v->fading = true;
        // Paused voices are not mixed, so a fade would not advance and the slot would stay taken.
        if (v->paused) v->id = 0; // silent already
    }
}

void AudioMixer::setVolume(long long id, float volume) {
    if (Voice* v = voice(id)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::setPaused(long long id, bool paused) {
    if (Voice* v = voice(id)) v->paused = paused;
}

bool AudioMixer::playing(long long id) const {
    const Voice* v = voice(id);
    return v && !v->fading;
}

void AudioMixer::mixVoice(Voice& v, float* acc, size_t frames) {
    const Sound& s = sounds_[static_cast<size_t>(v.sound)];
    const float target = v.fading ? 0.0f : v.volume * groupGain(s);
    for (size_t i = 0; i < frames;) {
        const Section& sec = sections_[static_cast<size_t>(s.sections[static_cast<size_t>(v.part)])];
        const size_t length = sec.pcm.size() / 2;
        if (v.frame >= static_cast<double>(length)) {
            // Subtracting the length, not zeroing, carries the overshoot: at step 0.75 a 100-frame
            // section is left at 100.5, and the next begins at 0.5.
            v.frame -= static_cast<double>(length);
            if (++v.part >= static_cast<int>(s.sections.size())) {
                if (!v.loop) {
                    v.id = 0;
                    return;
                }
                // With an intro and a body and loopFrom 1, the intro plays once and the body
                // repeats.
                v.part = s.loopFrom;
            }
            continue;
        }
        const int16_t* src = sec.pcm.data();
        float* dst = acc + 2 * i;
        size_t n;
        if (sec.step == 1.0) {
            const size_t at = static_cast<size_t>(v.frame);
            n = std::min(frames - i, length - at);
            src += 2 * at;
            for (size_t k = 0; k < n; ++k) {
                // The min and max stop the ramp exactly on the target, so this test can settle and
                // a fade can reach zero.
                if (v.gain != target)
                    v.gain = v.gain < target ? std::min(target, v.gain + smoothing_) : std::max(target, v.gain - smoothing_);
                dst[2 * k] += v.gain * static_cast<float>(src[2 * k]);
                dst[2 * k + 1] += v.gain * static_cast<float>(src[2 * k + 1]);
            }
            v.frame += static_cast<double>(n);
        } else {
            // Between two of the section's frames: halfway (music at half rate) a six-point interpolation that
            // keeps the mirror images of the music above its band quiet, anywhere else a straight line.
            const double left = (static_cast<double>(length) - v.frame) / sec.step;
            // Output frames left before the position passes the end: at 99 of 100 with step 0.5,
            // two. The position is below the length here, so at least one frame is mixed per pass.
            n = std::min(frames - i, static_cast<size_t>(std::ceil(left)));
            double pos = v.frame;
            const long long last = static_cast<long long>(length) - 1;
            // Neighbours beyond either end repeat the edge frame, so interpolation does not read
            // outside the section.
            auto at = [&](long long f, int ch) {
                return static_cast<float>(src[2 * static_cast<size_t>(std::clamp(f, 0LL, last)) + static_cast<size_t>(ch)]);
            };
            for (size_t k = 0; k < n; ++k, pos += sec.step) {
                if (v.gain != target)
                    v.gain = v.gain < target ? std::min(target, v.gain + smoothing_) : std::max(target, v.gain - smoothing_);
                const long long a = static_cast<long long>(pos);
                const float t = static_cast<float>(pos - static_cast<double>(a));
                float l, r;
                if (t == 0.0f) {
                    l = at(a, 0);
                    r = at(a, 1);
                } else if (t == 0.5f) {
                    auto mid = [&](int ch) {
                        // The weights add up to 256, so a steady level of 1000 comes out as 1000.
                        return (3.0f * (at(a - 2, ch) + at(a + 3, ch)) - 25.0f * (at(a - 1, ch) + at(a + 2, ch)) +
                                150.0f * (at(a, ch) + at(a + 1, ch))) / 256.0f;
                    };
                    l = mid(0);
                    r = mid(1);
                } else {
                    l = at(a, 0) + t * (at(a + 1, 0) - at(a, 0));
                    r = at(a, 1) + t * (at(a + 1, 1) - at(a, 1));
                }
                dst[2 * k] += v.gain * l;
                dst[2 * k + 1] += v.gain * r;
            }
            v.frame = pos;
        }
        i += n;
        // Only a fading voice is freed at zero gain; one merely set to volume 0 keeps running.
        if (v.fading && v.gain <= 0) {
            v.id = 0;
            return;
        }
    }
}

// At most kBlock frames fit, as the accumulator holds two floats for each.
void AudioMixer::renderBlock(int16_t* out, size_t frames) {
    std::fill(acc_, acc_ + 2 * frames, 0.0f);
    for (Voice& v : voices_)
        if (v.id && !v.paused) mixVoice(v, acc_, frames);
    const float scale = settings_.masterGain / 32768.0f;
    const float ceiling = settings_.ceiling;
    for (size_t i = 0; i < frames; ++i) {
        float l = acc_[2 * i] * scale, r = acc_[2 * i + 1] * scale;
        // The envelope jumps to every new peak, holds it a while and then falls slowly; the gain keeps the
        // envelope under the ceiling, so a burst is turned down whole rather than clipped at its crests.
        float peak = std::max(std::fabs(l), std::fabs(r));
        if (peak >= envelope_) {
            envelope_ = peak;
            holdLeft_ = holdFrames_;
        } else if (holdLeft_ > 0) {
            --holdLeft_;
        } else {
            envelope_ += (peak - envelope_) * release_;
        }
        if (envelope_ > ceiling) {
            // Both channels share one gain, which keeps the stereo balance: with a ceiling of 0.89
            // and an envelope of 1.78, both are halved.
            float gain = ceiling / envelope_;
            l *= gain;
            r *= gain;
        }
        // The envelope is at least the peak, so the clamp only catches rounding. The ceiling must
        // not exceed 1, or the result could leave the 16-bit range.
        out[2 * i] = static_cast<int16_t>(std::lround(std::clamp(l, -ceiling, ceiling) * 32767.0f));
        out[2 * i + 1] = static_cast<int16_t>(std::lround(std::clamp(r, -ceiling, ceiling) * 32767.0f));
    }
    clock_ += static_cast<long long>(frames);
}

void AudioMixer::render(int16_t* out, size_t frames) {
    while (frames > 0) {
        // Voices and limiter keep their state between blocks: 1200 frames run as 512, 512 and 176
        // without a restart.
        size_t n = std::min(frames, kBlock);
        renderBlock(out, n);
        out += 2 * n;
        frames -= n;
    }
}
