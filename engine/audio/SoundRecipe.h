// Parameters from which the platform synthesises one sound clip: layered tones for effects, voices of notes for music.
// Content registers them with the AudioLibrary; the app hands that set to the platform, which makes the samples.
#pragma once

#include <string>
#include <vector>

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// One swept tone. Noise uses the frequencies as the cut-off of its low-pass filter.
struct SoundTone {
    Waveform wave = Waveform::Sine;
    float startFrequency = 440; // Hz, swept exponentially to the end frequency
    float endFrequency = 440;
    float delay = 0;            // seconds after the clip starts
    float duration = 0.2f;      // seconds
    float attack = 0.005f;      // seconds of fade-in
    float decay = 0.1f;         // seconds of fade-out at the end
    float volume = 0.5f;
    float vibratoDepth = 0;     // semitones
    float vibratoRate = 0;      // Hz
};

// A note of a voice: MIDI pitch (69 = A 440 Hz), or a rest when negative.
struct Note {
    int pitch = -1;
    float beats = 1;
};

// One line of a music loop; its notes repeat until the longest voice ends.
struct SoundVoice {
    Waveform wave = Waveform::Square;
    std::vector<Note> notes;
    float volume = 0.2f;
    float attack = 0.01f;  // seconds
    float release = 0.05f; // seconds of fade at each note's end
    float pluck = 0;       // > 0: each note dies away with this time constant (seconds) instead of holding
    float pitchDrop = 0;   // semitones the pitch falls over a note (drums)
    float vibratoDepth = 0;
    float vibratoRate = 0;
    float pan = 0;         // -1 left .. 1 right
};

struct SoundRecipe {
    std::string name;
    std::vector<SoundTone> tones;   // effects
    std::vector<SoundVoice> voices; // music
    float tempo = 120;              // beats per minute, for voices
    float volume = 1.0f;            // whole clip
    bool loop = false;
    int maxVoices = 4;              // copies that may sound at once; a newer one replaces the oldest

    // Seconds the clip lasts: the latest tone end, or the longest voice.
    float length() const;
};

// A piece of music in sections, each synthesised once and played in `order`; a looped song comes back to
// `order[loopFrom]`, so it runs far longer than the music it is made of before it repeats.
struct SongRecipe {
    std::string name;
    std::vector<SoundRecipe> sections;
    std::vector<int> order; // indices into sections
    int loopFrom = 0;

    // Seconds of one pass through the order.
    float length() const;
    // Seconds from `order[loopFrom]` to the end: how long the song runs before it repeats.
    float loopLength() const;
};

// Every clip and song a game registered: what the platform makes its sounds from.
struct SoundSet {
    std::vector<SoundRecipe> clips;
    std::vector<SongRecipe> songs;
};
