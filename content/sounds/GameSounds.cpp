#include "content/sounds/GameSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

// Reads space-separated tokens of the form name:beats, such as G#4:0.5, or r:1 for a rest. A bad
// token is logged and left out, which moves the later notes of that voice forward in time. An
// empty string gives an empty list; the pointer must not be null. Spaces are the sole separator,
// so a tab would become part of a token.
std::vector<Note> parseNotes(const char* text) {
    // Semitones above C, indexed from the letter A. A and B are 9 and 11 because octave numbers
    // change at C, not at A.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    std::vector<Note> notes;
    const char* p = text;
    while (*p) {
        while (*p == ' ') ++p;
        // Trailing spaces end here; without this check they would yield an empty token and a
        // warning.
        if (!*p) break;
        const char* start = p;
        while (*p && *p != ' ') ++p;
        std::string tok(start, p);
        size_t colon = tok.find(':');
        Note n;
        // A colon in first place means there is no note name, so it is refused as well.
        bool ok = colon != std::string::npos && colon > 0;
        if (ok) {
            char* end = nullptr;
            n.beats = std::strtof(tok.c_str() + colon + 1, &end);
            // The whole rest of the token has to be a number, so E5:1x fails on the end test. E5:
            // with nothing after it passes that test but fails on beats > 0.
            ok = end && *end == '\0' && n.beats > 0;
        }
        // Only a lowercase r makes a rest, which keeps the default pitch of Note; the text between
        // it and the colon is not looked at. Note letters may be in either case, but a capital R
        // falls outside A to G and is refused.
        if (ok && tok[0] != 'r') {
            char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(tok[0])));
            ok = letter >= 'A' && letter <= 'G';
            size_t i = 1;
            int pitch = ok ? kSemitone[letter - 'A'] : 0;
            // Takes one optional sharp or flat and steps past it. The flat sign is only looked for
            // from the second character on, so a leading b is still the note B.
            if (ok && i < colon && (tok[i] == '#' || tok[i] == 'b')) pitch += tok[i++] == '#' ? 1 : -1;
            // Exactly one octave digit must stand right before the colon, so C10 and C-1 are both
            // refused.
            ok = ok && i + 1 == colon && std::isdigit(static_cast<unsigned char>(tok[i]));
            // MIDI numbering, with C4 at 60: A4 is 9 + 12 x 5 = 69, and Bb4 is 11 - 1 + 60 = 70. A
            // flat may cross the octave: Cb4 gives 59, the same as B3.
            if (ok) n.pitch = pitch + 12 * (tok[i] - '0' + 1);
        }
        if (!ok) {
            Log::warning("Bad note '" + tok + "' skipped");
            continue;
        }
        notes.push_back(n);
    }
    return notes;
}

namespace {

struct Chord {
    int root;  // MIDI pitch of the root in the bass octave
    bool minor;
};

// Shorthand for one sweep from f0 to f1. A negative decay, the default, means 70 percent of the
// duration, so a tone of 0.1 s fades over 0.07 s. An explicit 0 asks for no fade at all, which the
// looping sounds need.
SoundTone tone(Waveform w, float f0, float f1, float dur, float vol, float delay = 0, float attack = 0.004f,
               float decay = -1) {
    SoundTone t;
    t.wave = w;
    t.startFrequency = f0;
    t.endFrequency = f1;
    t.duration = dur;
    t.volume = vol;
    t.delay = delay;
    t.attack = attack;
    t.decay = decay < 0 ? dur * 0.7f : decay;
    return t;
}

// Root and fifth in eighths, with an octave jump to keep it moving.
SoundVoice bassLine(const std::vector<Chord>& chords, float volume) {
    SoundVoice v;
    v.wave = Waveform::Saw;
    v.volume = volume;
    v.pluck = 0.22f;
    v.release = 0.03f;
    for (const Chord& c : chords) {
        // Eight steps of half a beat fill 4 beats per chord. A root of 45 plays 45, 45, 57, 45,
        // 52, 45, 57, 52. The arpeggio and the pads also spend 4 beats on a chord; change one and
        // the parts drift apart.
        const int steps[8] = {0, 0, 12, 0, 7, 0, 12, 7};
        for (int s : steps) v.notes.push_back({c.root + s, 0.5f});
    }
    return v;
}

// Chord tones in sixteenths, two octaves up.
SoundVoice arpeggio(const std::vector<Chord>& chords, float volume) {
    SoundVoice v;
    v.wave = Waveform::Triangle;
    v.volume = volume;
    v.pluck = 0.12f;
    v.pan = 0.3f;
    for (const Chord& c : chords) {
        int third = c.minor ? 3 : 4;
        // Up and down the chord in a quarter beat per note, played twice to fill 4 beats. For A
        // minor at root 45 this is 69, 72, 76, 81, 76, 72, 69, 76; a major chord has its third one
        // semitone higher.
        const int steps[8] = {0, third, 7, 12, 7, third, 0, 7};
        for (int rep = 0; rep < 2; ++rep)
            for (int s : steps) v.notes.push_back({c.root + 24 + s, 0.25f});
    }
    return v;
}

// Long chord pads under everything.
SoundVoice pad(const std::vector<Chord>& chords, int interval, float volume) {
    SoundVoice v;
    v.wave = Waveform::Sine;
    v.volume = volume;
    v.attack = 0.15f;
    v.release = 0.3f;
    v.vibratoDepth = 0.08f;
    v.vibratoRate = 5.0f;
    v.pan = -0.3f;
    for (const Chord& c : chords) {
        // Interval 1 picks the third, minor or major, 2 the fifth, and any other value the root.
        // With root 45 in minor, the two pads that music() asks for hold 60 and 64.
        int step = interval == 1 ? (c.minor ? 3 : 4) : interval == 2 ? 7 : 0;
        v.notes.push_back({c.root + 12 + step, 4});
    }
    return v;
}

SoundVoice lead(const char* melody, float volume) {
    SoundVoice v;
    v.wave = Waveform::Square;
    v.notes = parseNotes(melody);
    v.volume = volume;
    v.attack = 0.01f;
    v.release = 0.06f;
    v.vibratoDepth = 0.12f;
    v.vibratoRate = 5.5f;
    v.pan = -0.1f;
    return v;
}

// Adds kick, snare and hat, each written as a pattern of 4 beats, the length of one chord. driving
// changes just the kick, which then plays four half-beat steps in the second half with a rest on
// the third.
void addDrums(SoundRecipe& s, bool driving) {
    SoundVoice kick;
    kick.wave = Waveform::Sine;
    kick.volume = 0.55f;
    kick.pluck = 0.13f;
    kick.pitchDrop = 20;
    kick.notes = driving ? parseNotes("C3:1 r:1 C3:0.5 C3:0.5 r:0.5 C3:0.5") : parseNotes("C3:1 r:1 C3:1 r:1");
    SoundVoice snare;
    snare.wave = Waveform::Noise;
    snare.volume = 0.28f;
    snare.pluck = 0.09f;
    // The snare falls on the second and fourth beat, between the plain kick's hits on the first
    // and third.
    snare.notes = parseNotes("r:1 B6:1 r:1 B6:1");
    SoundVoice hat;
    hat.wave = Waveform::Noise;
    hat.volume = 0.12f;
    hat.pluck = 0.025f;
    hat.pan = 0.4f;
    hat.notes = parseNotes("B8:0.5 B8:0.5 B8:0.5 B8:0.5 B8:0.5 B8:0.5 B8:0.5 B8:0.25 B8:0.25");
    s.voices.push_back(kick);
    s.voices.push_back(snare);
    s.voices.push_back(hat);
}

// Stacks eight voices: bass, arpeggio, two pads, lead and three drums. The backing lasts 4 beats
// per chord, so eight chords take 32 beats, and the first stage's melody also adds up to 32. At
// 126 beats a minute that is about 15.2 s before it loops. Count the beats again when editing a
// melody or a chord list.
SoundRecipe music(const char* name, float tempo, const std::vector<Chord>& chords, const char* melody, bool driving) {
    SoundRecipe s;
    s.name = name;
    s.tempo = tempo;
    s.loop = true;
    s.volume = 0.8f;
    s.voices.push_back(bassLine(chords, 0.22f));
    s.voices.push_back(arpeggio(chords, 0.10f));
    s.voices.push_back(pad(chords, 1, 0.07f));
    s.voices.push_back(pad(chords, 2, 0.06f));
    s.voices.push_back(lead(melody, 0.11f));
    addDrums(s, driving);
    return s;
}

// ---------------------------------------------------------------- songs in sections

// What a song is made from: two halves of a progression (four chords of one bar each), a melody of four bars over
// each, and whether its drums drive.
struct Theme {
    const char* name;
    float tempo;
    std::vector<Chord> chordsA, chordsB;
    const char* melody; // eight bars: the first four over chordsA, the rest over chordsB
    bool driving;
    int lift = 0; // semitones the variations and the bridge climb above the themes
};

// The notes of `notes` from beat `from` for `beats` beats; a note across either edge is cut there.
std::vector<Note> slice(const std::vector<Note>& notes, float from, float beats) {
    std::vector<Note> out;
    float at = 0;
    for (const Note& n : notes) {
        float a = std::max(at, from), b = std::min(at + n.beats, from + beats);
        if (b > a + 1e-4f) out.push_back({n.pitch, b - a});
        at += n.beats;
    }
    return out;
}

std::vector<Note> transposed(std::vector<Note> notes, int semitones) {
    for (Note& n : notes)
        if (n.pitch >= 0) n.pitch += semitones;
    return notes;
}

enum class Part { Intro, A, B, A2, B2, Break, C };

// One section of four bars. Each kind takes the theme's material and lays it out differently, so the song has
// an opening, two themes, their variations, a bridge and a break without a bar of new synthesis for each.
SoundRecipe section(const Theme& t, Part part) {
    const std::vector<Note> melody = parseNotes(t.melody);
    const bool second = part == Part::B || part == Part::B2;
    std::vector<Chord> chords = second ? t.chordsB : t.chordsA;
    std::vector<Note> line = slice(melody, second ? 16.0f : 0.0f, 16);
    if (part == Part::C) {
        // The bridge: the first theme backwards over its chords backwards, so each note keeps its chord.
        std::reverse(chords.begin(), chords.end());
        std::reverse(line.begin(), line.end());
    }
    if (t.lift && (part == Part::A2 || part == Part::B2 || part == Part::C)) {
        for (Chord& c : chords) c.root += t.lift;
        line = transposed(std::move(line), t.lift);
    }
    SoundRecipe s;
    s.tempo = t.tempo;
    s.volume = 0.8f;
    auto leadOf = [](std::vector<Note> notes, Waveform w, float volume) {
        SoundVoice v = lead("", volume);
        v.notes = std::move(notes);
        v.wave = w;
        return v;
    };
    switch (part) {
    case Part::Intro:
        // Pads and a quiet arpeggio; a driving song opens on its drums and bass instead.
        s.voices.push_back(pad(chords, 1, 0.08f));
        s.voices.push_back(pad(chords, 2, 0.07f));
        if (t.driving) {
            s.voices.push_back(bassLine(chords, 0.2f));
            addDrums(s, false);
        } else {
            s.voices.push_back(arpeggio(chords, 0.07f));
        }
        break;
    case Part::A:
    case Part::B:
    case Part::C:
        s.voices.push_back(bassLine(chords, 0.22f));
        s.voices.push_back(arpeggio(chords, 0.10f));
        s.voices.push_back(pad(chords, 1, 0.07f));
        s.voices.push_back(pad(chords, 2, 0.06f));
        s.voices.push_back(leadOf(line, part == Part::C ? Waveform::Triangle : Waveform::Square,
                                  part == Part::C ? 0.16f : 0.11f));
        addDrums(s, t.driving);
        break;
    case Part::A2:
    case Part::B2: {
        // The theme an octave up on a softer voice, its old register doubled below on a saw, drums pushed on.
        s.voices.push_back(bassLine(chords, 0.22f));
        s.voices.push_back(pad(chords, 1, 0.07f));
        s.voices.push_back(pad(chords, 0, 0.06f));
        s.voices.push_back(leadOf(transposed(line, 12), Waveform::Triangle, 0.14f));
        SoundVoice low = leadOf(line, Waveform::Saw, 0.05f);
        low.pan = 0.25f;
        s.voices.push_back(low);
        addDrums(s, true);
        break;
    }
    case Part::Break:
        // Drums, bass and one held pad: room to breathe before the themes come back.
        s.voices.push_back(bassLine(chords, 0.2f));
        s.voices.push_back(pad(chords, 1, 0.06f));
        addDrums(s, t.driving);
        break;
    }
    return s;
}

// Intro once, then at least `minSeconds` of sections in an order that does not repeat itself.
SongRecipe song(const Theme& t, float minSeconds) {
    static constexpr Part kKinds[] = {Part::Intro, Part::A, Part::B, Part::A2, Part::B2, Part::Break, Part::C};
    static constexpr Part kOrder[] = {Part::A,  Part::B, Part::A2, Part::B2,    Part::Break, Part::A,
                                      Part::B,  Part::C, Part::A2, Part::B2,    Part::C,     Part::Break,
                                      Part::A2, Part::B, Part::C,  Part::B2,    Part::A,     Part::Break,
                                      Part::C,  Part::B, Part::A2, Part::Break, Part::B2,    Part::A};
    SongRecipe s;
    s.name = t.name;
    for (Part k : kKinds) s.sections.push_back(section(t, k));
    s.order.push_back(0);
    s.loopFrom = 1;
    for (Part k : kOrder) {
        s.order.push_back(static_cast<int>(k));
        if (s.loopLength() >= minSeconds) break;
    }
    return s;
}

std::vector<SongRecipe> buildSongs() {
    constexpr float kMinLoop = 95; // seconds before any song repeats
    const Theme themes[] = {
        // Heroic A minor for the first stage.
        {sounds::kMusicStage1, 126, {{45, true}, {41, false}, {48, false}, {43, false}},
         {{45, true}, {41, false}, {43, false}, {40, false}},
         "E5:1 A5:1 G5:0.5 E5:0.5 C5:1 F5:1.5 E5:0.5 C5:1 A4:1 G4:1 C5:1 E5:1 G5:1 D5:1.5 B4:0.5 G4:2 "
         "E5:1 A5:1 B5:0.5 C6:0.5 B5:1 A5:1.5 G5:0.5 F5:1 E5:1 D5:1 G5:1 F5:0.5 E5:0.5 D5:1 "
         "E5:1 G#5:1 B5:2",
         false},
        // Tense D minor for the snake.
        {sounds::kMusicStage2, 140, {{38, true}, {46, false}, {48, false}, {45, false}},
         {{38, true}, {46, false}, {43, true}, {45, false}},
         "D5:0.5 r:0.5 D5:0.5 F5:0.5 A5:1 G5:1 F5:1 D5:1 Bb4:1 D5:1 E5:0.5 r:0.5 E5:0.5 G5:0.5 C6:1 "
         "Bb5:1 A5:2 E5:1 C#5:1 D5:0.5 F5:0.5 A5:0.5 D6:0.5 C6:1 A5:1 Bb5:1.5 A5:0.5 F5:1 D5:1 "
         "G5:1 Bb5:1 A5:0.5 G5:0.5 F5:1 E5:1 C#5:1 A4:2",
         true},
        // Driving E minor for the final boss.
        {sounds::kMusicStage3, 152, {{40, true}, {48, false}, {50, false}, {47, false}},
         {{40, true}, {48, false}, {45, true}, {47, false}},
         "E5:0.75 E5:0.25 G5:0.5 B5:0.5 E6:1 D6:1 C6:1 B5:0.5 A5:0.5 G5:1 E5:1 F#5:0.75 F#5:0.25 "
         "A5:0.5 D6:0.5 F#6:1 E6:1 D#6:2 B5:1 F#5:1 G5:0.5 B5:0.5 E6:0.5 G6:0.5 F#6:1 E6:1 "
         "E6:1 C6:1 G5:1 E5:1 A5:0.5 C6:0.5 E6:0.5 A6:0.5 G6:1 E6:1 D#6:1 F#6:1 B6:2",
         true},
        // Relentless C minor for the final phase of the last fight: faster than the level's music, and its
        // variations climb a tone above the themes.
        {sounds::kMusicFinalBattle, 164, {{36, true}, {44, false}, {41, true}, {43, false}},
         {{36, true}, {44, false}, {41, true}, {43, false}},
         "C5:0.5 C5:0.5 Eb5:0.5 G5:0.5 C6:1 Bb5:1 Ab5:1 G5:0.5 F5:0.5 Eb5:1 G5:1 "
         "F5:0.5 F5:0.5 Ab5:0.5 C6:0.5 F6:1 Eb6:1 D6:2 B5:1 G5:1 "
         "C6:0.5 Eb6:0.5 G6:1 F6:1 Eb6:1 Ab5:1 C6:1 Eb6:1 D6:1 "
         "C6:1 Bb5:1 Ab5:0.5 G5:0.5 F5:1 G5:1 B5:1 D6:2",
         true, 2},
        // Bright C major for the squad setting out, and again as it regroups.
        {sounds::kMusicOpening, 100, {{48, false}, {45, true}, {41, false}, {43, false}},
         {{48, false}, {45, true}, {41, false}, {43, false}},
         "G4:1 C5:1 E5:1 G5:1 F5:1.5 E5:0.5 D5:2 E5:1 F5:1 G5:1 A5:1 G5:3 r:1 "
         "A5:1 G5:1 F5:1 E5:1 D5:1.5 E5:0.5 F5:2 E5:1 D5:1 C5:1 B4:1 C5:4",
         false},
        // Slow, hollow A minor while the belt is too quiet.
        {sounds::kMusicOuterBelt, 88, {{45, true}, {45, true}, {41, false}, {40, false}},
         {{45, true}, {38, true}, {41, false}, {40, false}},
         "A4:2 r:1 C5:1 B4:2 E4:2 A4:1 B4:1 C5:1 D5:1 E5:3 r:1 "
         "F5:2 E5:1 D5:1 C5:2 B4:2 A4:1 G#4:1 A4:1 B4:1 E4:4",
         false},
        // The squad's theme again, broader, in G major: the mission is over.
        {sounds::kMusicEnding, 92, {{43, false}, {40, true}, {36, false}, {38, false}},
         {{43, false}, {47, true}, {36, false}, {38, false}},
         "D5:1 G5:1 B5:1 D6:1 C6:1.5 B5:0.5 A5:2 B5:1 C6:1 D6:1 E6:1 D6:3 r:1 "
         "E6:1 D6:1 C6:1 B5:1 A5:1.5 B5:0.5 C6:2 B5:1 A5:1 G5:1 F#5:1 G5:4",
         false},
        // A calm F major for the menus: the hangar before the mission.
        {sounds::kMusicMenu, 96, {{41, false}, {38, true}, {46, false}, {48, false}},
         {{41, false}, {45, true}, {46, false}, {48, false}},
         "A4:2 C5:1 F5:1 E5:2 D5:2 F5:1.5 E5:0.5 D5:1 A4:1 C5:4 "
         "A4:1 C5:1 F5:1 A5:1 G5:2 E5:2 D5:1 E5:1 F5:1 G5:1 F5:4",
         false},
    };
    std::vector<SongRecipe> v;
    for (const Theme& t : themes) v.push_back(song(t, kMinLoop));
    return v;
}

std::vector<SoundRecipe> buildSounds() {
    using W = Waveform;
    std::vector<SoundRecipe> v;
    auto effect = [&](const char* name, std::vector<SoundTone> tones, bool loop = false, int maxVoices = 4) {
        SoundRecipe s;
        s.name = name;
        s.tones = std::move(tones);
        s.loop = loop;
        s.maxVoices = maxVoices;
        v.push_back(std::move(s));
    };

    // The gun fires five times a second: a short, soft blip that stays under the music, two at most at once.
    effect(sounds::kPlayerShot, {tone(W::Triangle, 1250, 560, 0.07f, 0.4f, 0, 0.002f, 0.04f),
                                 tone(W::Sine, 2400, 1100, 0.04f, 0.12f, 0, 0.001f, 0.03f)},
           false, 2);
    effect(sounds::kEnemyShot, {tone(W::Saw, 620, 240, 0.15f, 0.12f), tone(W::Sine, 300, 150, 0.12f, 0.12f)}, false,
           3);
    effect(sounds::kHit, {tone(W::Noise, 7000, 1500, 0.09f, 0.35f), tone(W::Square, 320, 110, 0.08f, 0.14f)}, false, 3);
    effect(sounds::kExplosion, {tone(W::Noise, 3500, 180, 0.75f, 0.6f, 0, 0.002f, 0.65f),
                                tone(W::Sine, 130, 38, 0.55f, 0.55f, 0, 0.002f, 0.45f)},
           false, 4);
    effect(sounds::kBigExplosion, {tone(W::Noise, 4500, 110, 1.7f, 0.65f, 0, 0.002f, 1.4f),
                                   tone(W::Sine, 95, 28, 1.3f, 0.6f, 0, 0.002f, 1.1f),
                                   tone(W::Noise, 2400, 140, 1.1f, 0.45f, 0.18f, 0.002f, 0.9f)},
           false, 2);
    {
        // The cannon winds up over two seconds: a rising growl under a climbing whine.
        SoundTone growl = tone(W::Saw, 55, 220, 2.1f, 0.35f, 0, 0.3f, 0.2f);
        growl.vibratoDepth = 0.6f;
        growl.vibratoRate = 11;
        SoundTone whine = tone(W::Sine, 300, 1900, 2.1f, 0.2f, 0, 0.5f, 0.15f);
        effect(sounds::kBeamCharge, {growl, whine, tone(W::Noise, 400, 3000, 2.1f, 0.18f, 0, 0.6f, 0.2f)});
    }
    {
        // The beam's roar, seamless when looped: steady tones with no fade at either end.
        SoundTone hum = tone(W::Saw, 82, 82, 1.0f, 0.3f, 0, 0, 0);
        hum.vibratoDepth = 0.4f;
        hum.vibratoRate = 16;
        effect(sounds::kBeamLoop,
               {hum, tone(W::Noise, 2600, 2600, 1.0f, 0.35f, 0, 0, 0), tone(W::Square, 164, 164, 1.0f, 0.08f, 0, 0, 0)},
               true);
    }
    effect(sounds::kPickup, {tone(W::Triangle, 660, 660, 0.09f, 0.3f, 0.00f, 0.003f, 0.05f),
                             tone(W::Triangle, 880, 880, 0.09f, 0.3f, 0.07f, 0.003f, 0.05f),
                             tone(W::Triangle, 1320, 1320, 0.14f, 0.3f, 0.14f, 0.003f, 0.1f)},
           false, 2);
    {
        const float notes[5] = {1046.5f, 1318.5f, 1568.0f, 2093.0f, 2637.0f};
        std::vector<SoundTone> tones;
        for (int i = 0; i < 5; ++i) {
            SoundTone t = tone(W::Triangle, notes[i], notes[i], i == 4 ? 0.5f : 0.1f, 0.28f, 0.09f * i, 0.004f,
                               i == 4 ? 0.4f : 0.05f);
            if (i == 4) t.vibratoDepth = 0.3f, t.vibratoRate = 7;
            tones.push_back(t);
        }
        effect(sounds::kExtraLife, tones);
    }
    {
        // Two soft bursts of a warbling ring, like a call coming in: sine and triangle, no bright edges.
        SoundTone a = tone(W::Sine, 1100, 1100, 0.18f, 0.09f, 0, 0.01f, 0.06f);
        a.vibratoDepth = 1.0f;
        a.vibratoRate = 16;
        SoundTone a2 = tone(W::Triangle, 550, 550, 0.18f, 0.03f, 0, 0.01f, 0.06f);
        SoundTone b = a, b2 = a2;
        b.delay = b2.delay = 0.3f;
        effect(sounds::kIncomingCall, {a, a2, b, b2}, false, 1);
    }
    // Two falling blips, like a line hanging up.
    effect(sounds::kCallEnd, {tone(W::Sine, 880, 820, 0.09f, 0.22f, 0, 0.003f, 0.05f),
                              tone(W::Sine, 660, 600, 0.14f, 0.22f, 0.11f, 0.003f, 0.09f)});
    {
        // Chatter: syllables whose pitch follows a contour around the speaker's own register.
        struct Voice {
            const char* name;
            Waveform wave;
            float base;       // Hz
            float syllable;   // seconds
            float vibrato;    // semitones
            float volume;
        };
        const Voice voices[] = {
            {sounds::kVoiceDog, W::Square, 300, 0.085f, 0.4f, 0.12f},
            {sounds::kVoiceClassicDog, W::Triangle, 250, 0.095f, 0.6f, 0.2f},
            {sounds::kVoiceCat, W::Triangle, 620, 0.07f, 0.8f, 0.2f},
            {sounds::kVoiceHawk, W::Saw, 440, 0.06f, 0.2f, 0.1f},
            {sounds::kVoiceRizo, W::Square, 520, 0.065f, 1.2f, 0.11f},
            {sounds::kVoiceRipper, W::Saw, 120, 0.12f, 0.3f, 0.16f},
        };
        const float contour[9] = {1.0f, 1.18f, 0.92f, 1.3f, 1.05f, 0.88f, 1.22f, 1.0f, 0.8f};
        for (const Voice& v : voices) {
            std::vector<SoundTone> tones;
            float at = 0;
            for (int i = 0; i < 9; ++i) {
                float f = v.base * contour[i];
                SoundTone t = tone(v.wave, f, f * 0.93f, v.syllable, v.volume, at, 0.006f, v.syllable * 0.6f);
                t.vibratoDepth = v.vibrato;
                t.vibratoRate = 9;
                tones.push_back(t);
                at += v.syllable * (i % 3 == 2 ? 1.9f : 1.25f); // a short pause every third syllable
            }
            effect(v.name, tones);
        }
    }
    effect(sounds::kUiClick, {tone(W::Sine, 1800, 1200, 0.035f, 0.3f, 0, 0.001f, 0.025f)});
    effect(sounds::kPause, {tone(W::Triangle, 880, 880, 0.08f, 0.3f, 0, 0.003f, 0.04f),
                            tone(W::Triangle, 587, 587, 0.12f, 0.3f, 0.08f, 0.003f, 0.08f)});
    {
        SoundTone low = tone(W::Noise, 160, 160, 2.0f, 0.7f, 0, 0, 0);
        SoundTone hum = tone(W::Sine, 46, 46, 2.0f, 0.3f, 0, 0, 0);
        hum.vibratoDepth = 0.5f;
        hum.vibratoRate = 3;
        effect(sounds::kRumble, {low, hum}, true);
    }
    {
        // A rising jet roar under a whoosh of air.
        SoundTone jet = tone(W::Saw, 90, 260, 1.1f, 0.18f, 0, 0.05f, 0.6f);
        jet.vibratoDepth = 0.3f;
        jet.vibratoRate = 11;
        // Ships sent off together share one roar.
        effect(sounds::kShipFlyOff, {tone(W::Noise, 600, 5200, 1.2f, 0.32f, 0, 0.15f, 0.7f), jet}, false, 2);
    }

    {
        // The snake: hisses are filtered noise, cries are saws sliding down with a wide vibrato.
        SoundTone breath = tone(W::Noise, 900, 2600, 1.6f, 0.35f, 0, 0.5f, 0.8f);
        SoundTone breathOut = tone(W::Noise, 2400, 700, 1.2f, 0.3f, 1.5f, 0.2f, 0.9f);
        effect(sounds::kSnakeBreath, {breath, breathOut});
        SoundTone cry = tone(W::Saw, 320, 140, 1.3f, 0.45f, 0.05f, 0.05f, 0.6f);
        cry.vibratoDepth = 1.5f;
        cry.vibratoRate = 11;
        SoundTone cryHigh = tone(W::Square, 640, 260, 1.0f, 0.18f, 0.12f, 0.05f, 0.5f);
        cryHigh.vibratoDepth = 1.0f;
        cryHigh.vibratoRate = 13;
        effect(sounds::kSnakeSurface, {tone(W::Noise, 3000, 200, 0.9f, 0.5f, 0, 0.002f, 0.7f), cry, cryHigh});
        effect(sounds::kSnakeBite, {tone(W::Noise, 6000, 900, 0.12f, 0.55f, 0, 0.001f, 0.08f),
                                    tone(W::Square, 220, 90, 0.16f, 0.35f, 0.02f, 0.002f, 0.1f),
                                    tone(W::Noise, 5000, 800, 0.1f, 0.45f, 0.14f, 0.001f, 0.07f)});
        effect(sounds::kSnakeSpit, {tone(W::Noise, 1800, 5200, 0.25f, 0.45f, 0, 0.01f, 0.15f),
                                    tone(W::Sine, 500, 1400, 0.18f, 0.25f, 0.05f, 0.005f, 0.1f)});
        SoundTone hurt = tone(W::Saw, 560, 300, 0.6f, 0.45f, 0, 0.01f, 0.35f);
        hurt.vibratoDepth = 2.5f;
        hurt.vibratoRate = 16;
        effect(sounds::kSnakeHurt, {hurt, tone(W::Noise, 2500, 600, 0.4f, 0.3f, 0, 0.005f, 0.3f)});
        SoundTone death = tone(W::Saw, 420, 55, 2.2f, 0.5f, 0, 0.02f, 1.4f);
        death.vibratoDepth = 2.0f;
        death.vibratoRate = 7;
        effect(sounds::kSnakeDeath, {death, tone(W::Noise, 2000, 120, 2.0f, 0.45f, 0.2f, 0.05f, 1.5f),
                                     tone(W::Sine, 80, 30, 1.8f, 0.5f, 0.3f, 0.01f, 1.2f)});
    }

    // A farewell in A minor.
    v.push_back(music(sounds::kMusicGameOver, 72,
                      {{45, true}, {40, false}, {41, false}, {40, false}, {45, true}, {38, true}, {40, false},
                       {45, true}},
                      "E5:2 D5:1 C5:1 B4:3 r:1 C5:2 B4:1 A4:1 G#4:3 r:1 "
                      "A4:1 B4:1 C5:1 D5:1 E5:2 C5:2 B4:2 A4:1 G#4:1 A4:4",
                      false));
    // A bouncy F major jingle for the prize room.
    v.push_back(music(sounds::kMusicReward, 120,
                      {{41, false}, {38, true}, {46, false}, {48, false}, {41, false}, {38, true}, {46, false},
                       {48, false}},
                      "C5:0.5 F5:0.5 A5:0.5 C6:1.5 A5:0.5 C6:1 r:1 Bb5:0.5 A5:0.5 G5:0.5 F5:0.5 G5:2 r:1 "
                      "A5:0.5 Bb5:0.5 C6:1 D6:1 C6:0.5 A5:0.5 F5:1 G5:1 E5:1 F5:3 r:11.5",
                      false));
    return v;
}
} // namespace

// The list is built on the first call and kept for the rest of the run, so references to its
// recipes stay valid and later calls cost nothing.
const std::vector<SoundRecipe>& gameSounds() {
    static const std::vector<SoundRecipe> all = buildSounds();
    return all;
}

const std::vector<SongRecipe>& gameSongs() {
    static const std::vector<SongRecipe> all = buildSongs();
    return all;
}

void registerSounds() {
    for (const SoundRecipe& s : gameSounds()) AudioLibrary::add(s);
    for (const SongRecipe& s : gameSongs()) AudioLibrary::add(s);
}
