// Renders a sound's parameters into 16-bit stereo samples; no device needed, so tests can listen too.
#pragma once

#include "engine/audio/SoundRecipe.h"

#include <cstdint>
#include <vector>

// Interleaved left/right samples at `sampleRate`, as long as the clip's length.
std::vector<int16_t> synthesise(const SoundRecipe& recipe, int sampleRate);

// The same samples made a layer (one tone or one voice) at a time, so the work can be spread over frames or
// stopped between layers. `recipe` must outlive it.
class Synthesis {
public:
    Synthesis(const SoundRecipe& recipe, int sampleRate);
    // Renders the next layer, or at the end mixes the layers down; true once the samples are done.
    bool step();
    bool done() const { return done_; }
    // The finished samples.
    std::vector<int16_t> take() { return std::move(out_); }

private:
    const SoundRecipe* recipe_;
    int rate_;
    size_t frames_;
    size_t fade_;
    size_t next_ = 0; // tones, then voices, then the mix-down
    bool done_ = false;
    std::vector<double> left_, right_;
    std::vector<int16_t> out_;
};
