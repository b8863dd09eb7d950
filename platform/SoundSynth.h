// Renders a sound's parameters into 16-bit stereo samples; no device needed, so tests can listen too.
#pragma once

#include "engine/audio/SoundRecipe.h"

#include <cstdint>
#include <vector>

// Interleaved left/right samples at `sampleRate`, as long as the clip's length.
std::vector<int16_t> synthesise(const SoundRecipe& recipe, int sampleRate);
