/*
 * Works out how long clips and songs last from their tones, notes and section order.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>

float SoundRecipe::length() const {
    float len = 0;
    for (const SoundTone& t : tones) len = std::max(len, t.delay + t.duration);
    if (tempo > 0)
        for (const SoundVoice& v : voices) {
            float beats = 0;
            for (const Note& n : v.notes) beats += std::max(0.0f, n.beats);
            // Beats become seconds: 8 beats at tempo 120 last 4 s.
            len = std::max(len, beats * 60.0f / tempo);
        }
    return len;
}

namespace {
float orderLength(const SongRecipe& song, size_t from) {
    float len = 0;
    for (size_t i = from; i < song.order.size(); ++i) {
        int s = song.order[i];
        // An index outside sections adds nothing.
        if (s >= 0 && s < static_cast<int>(song.sections.size())) len += song.sections[static_cast<size_t>(s)].length();
    }
    return len;
}
} // namespace

float SongRecipe::length() const { return orderLength(*this, 0); }

// A negative loopFrom counts as 0; one past the end of the order gives 0 s.
float SongRecipe::loopLength() const { return orderLength(*this, static_cast<size_t>(std::max(0, loopFrom))); }
