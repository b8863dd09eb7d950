/*
 * Derives a clip's duration from its recipe alone, synthesising nothing.
 */
#include "content/sounds/SoundRecipe.h"

#include <algorithm>

float SoundRecipe::length() const {
    float len = 0;
    for (const SoundTone& t : tones) len = std::max(len, t.delay + t.duration);
    // Guards the division below; at zero or negative tempo only tones count.
    if (tempo > 0)
        for (const SoundVoice& v : voices) {
            float beats = 0;
            for (const Note& n : v.notes) beats += std::max(0.0f, n.beats);
            // For example, 8 beats at tempo 120 last 4 s.
            len = std::max(len, beats * 60.0f / tempo);
        }
    return len;
}
