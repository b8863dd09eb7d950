// The sound set: unique clip names with their lengths registered, music loops of whole bars, note parsing.
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// Clearing the library first means each clip found later was put there by registerSounds(), not
// left over from another test. Effects and songs go into one name set, so an effect and a song
// sharing a name fail as well as two effects.
TEST(GameSoundsTest, EveryClipHasAUniqueNameALengthAndIsRegistered) {
    AudioLibrary::clear();
    registerSounds();
    std::set<std::string> names;
    for (const SoundRecipe& s : gameSounds()) {
        EXPECT_TRUE(names.insert(s.name).second) << s.name;
        EXPECT_GT(s.length(), 0.02f) << s.name;
        // The fatal check must come before the length comparison, which dereferences the same
        // lookup.
        ASSERT_NE(AudioLibrary::find(s.name), nullptr) << s.name;
        EXPECT_FLOAT_EQ(AudioLibrary::find(s.name)->length, s.length());
    }
    for (const SongRecipe& s : gameSongs()) {
        EXPECT_TRUE(names.insert(s.name).second) << s.name;
        ASSERT_NE(AudioLibrary::find(s.name), nullptr) << s.name;
        EXPECT_FLOAT_EQ(AudioLibrary::find(s.name)->length, s.length());
    }
    // The set now holds the names from both lists, so a constant that matches no recipe fails here
    // by name.
    for (const char* n : {sounds::kPlayerShot, sounds::kEnemyShot, sounds::kHit, sounds::kExplosion,
                          sounds::kBigExplosion, sounds::kPickup, sounds::kExtraLife, sounds::kIncomingCall,
                          sounds::kUiClick, sounds::kPause, sounds::kRumble, sounds::kMusicStage1,
                          sounds::kMusicStage2, sounds::kMusicStage3, sounds::kMusicFinalBattle, sounds::kBeamCharge,
                          sounds::kBeamLoop, sounds::kMusicMenu, sounds::kMusicOpening, sounds::kMusicOuterBelt,
                          sounds::kMusicEnding})
        EXPECT_TRUE(names.count(n)) << n;
    // The library is shared static state, so the clips are dropped again for whatever runs next.
    AudioLibrary::clear();
}

// A voice that is off by a fraction of a beat drifts against the others every time its pattern comes round.
void expectWholeBars(const SoundRecipe& r, float bars, const std::string& what) {
    // Seconds times beats per minute over 60 gives beats: 16 s at tempo 120 would be 32 beats,
    // which is 8 bars of 4.
    float beats = r.length() * r.tempo / 60.0f;
    EXPECT_NEAR(beats, 4 * bars, 1e-3) << what;
    for (const SoundVoice& v : r.voices) {
        float voiceBeats = 0;
        for (const Note& n : v.notes) voiceBeats += n.beats;
        // Guards the division below against a voice with no notes.
        ASSERT_GT(voiceBeats, 0) << what;
        float repeats = beats / voiceBeats;
        // A voice may be shorter than the loop if it fits a whole number of times. In 32 beats, an
        // 8-beat voice repeats 4 times and passes, while a 7.5-beat one repeats about 4.27 times
        // and fails.
        EXPECT_NEAR(repeats, std::round(repeats), 1e-3) << what << " voice of " << voiceBeats << " beats";
    }
}

TEST(GameSoundsTest, MusicVoicesFillWholeBarsOfTheLoop) {
    for (const char* name : {sounds::kMusicGameOver, sounds::kMusicReward}) {
        const SoundRecipe* recipe = nullptr;
        for (const SoundRecipe& s : gameSounds())
            if (s.name == name) recipe = &s;
        ASSERT_NE(recipe, nullptr);
        EXPECT_TRUE(recipe->loop);
        expectWholeBars(*recipe, 8, name);
    }
}

TEST(GameSoundsTest, SongsRunAtLeastNinetySecondsBeforeRepeatingInWholeSections) {
    std::set<std::string> songs;
    for (const SongRecipe& s : gameSongs()) {
        songs.insert(s.name);
        EXPECT_GE(s.loopLength(), 90.0f) << s.name;
        // loopFrom indexes order, not sections, and must fall strictly inside it: with six
        // entries, 1 to 5 pass, while 0 would leave no intro.
        ASSERT_GT(s.loopFrom, 0) << s.name << ": an intro that plays once";
        ASSERT_LT(static_cast<size_t>(s.loopFrom), s.order.size()) << s.name;
        // Duplicates collapse in the set, so for three sections the order 0,1,2,1 gives 3 and
        // passes, while 0,1,1 gives 2 and fails. The count proves full use only together with the
        // range check below, since a stray index would also be counted.
        std::set<int> used(s.order.begin(), s.order.end());
        EXPECT_EQ(used.size(), s.sections.size()) << s.name << ": every section is played";
        for (int i : s.order) ASSERT_TRUE(i >= 0 && i < static_cast<int>(s.sections.size())) << s.name;
        for (size_t i = 0; i < s.sections.size(); ++i)
            expectWholeBars(s.sections[i], 4, s.name + " section " + std::to_string(i));
    }
    for (const char* name : {sounds::kMusicStage1, sounds::kMusicStage2, sounds::kMusicStage3, sounds::kMusicFinalBattle,
                             sounds::kMusicOpening, sounds::kMusicOuterBelt, sounds::kMusicEnding, sounds::kMusicMenu})
        EXPECT_TRUE(songs.count(name)) << name;
}

TEST(GameSoundsTest, NotesParseAndBadTokensAreSkippedWithAWarning) {
    // Emptied so that the warnings checked at the end can only come from this parse.
    Log::clear();
    Log::setEcho(false);
    std::vector<Note> n = parseNotes("A4:1 C#5:0.5 Bb3:2 r:0.25 H4:1 C5 C5:-1 E10:1");
    // Eight tokens go in and four survive; the size must be certain before n[0] to n[3] are read.
    ASSERT_EQ(n.size(), 4u);
    // Pitches count semitones as MIDI does: A4 is 69, C#5 four higher at 73, Bb3 eleven lower at
    // 58. A rest keeps its place in the list with pitch -1.
    EXPECT_EQ(n[0].pitch, 69);
    EXPECT_EQ(n[1].pitch, 73);
    EXPECT_FLOAT_EQ(n[1].beats, 0.5f);
    EXPECT_EQ(n[2].pitch, 58);
    EXPECT_EQ(n[3].pitch, -1);
    // One token for each kind of rejection: an unknown letter, a missing length, a negative length
    // and an octave out of range.
    EXPECT_TRUE(Log::contains("Bad note 'H4:1' skipped"));
    EXPECT_TRUE(Log::contains("Bad note 'C5' skipped"));
    EXPECT_TRUE(Log::contains("Bad note 'C5:-1' skipped"));
    EXPECT_TRUE(Log::contains("Bad note 'E10:1' skipped"));
}
} // namespace
