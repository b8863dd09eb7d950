// What the game registers: every sound with its length and recipe, so that scenes play with the real clip lengths
// and the platform finds every clip it is asked for.
#include "content/Content.h"

#include "content/scenes/MainMenuScene.h"
#include "content/scenes/SplashScene.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
class ContentTest : public EngineFixture {};

TEST_F(ContentTest, RegistersEverySoundWithItsLengthAndRecipe) {
    AudioLibrary::clear();
    registerContent();
    const SoundSet& set = AudioLibrary::recipes();
    ASSERT_EQ(set.clips.size(), gameSounds().size());
    ASSERT_EQ(set.songs.size(), gameSongs().size());
    for (const SoundRecipe& s : gameSounds()) {
        ASSERT_NE(AudioLibrary::find(s.name), nullptr) << s.name;
        EXPECT_FLOAT_EQ(AudioLibrary::find(s.name)->length, s.length()) << s.name;
    }
    for (const SongRecipe& s : gameSongs()) {
        ASSERT_NE(AudioLibrary::find(s.name), nullptr) << s.name;
        EXPECT_FLOAT_EQ(AudioLibrary::find(s.name)->length, s.length()) << s.name;
    }
    // Registering again (every scene test does) replaces rather than piles up.
    registerContent();
    EXPECT_EQ(AudioLibrary::recipes().clips.size(), gameSounds().size());
    EXPECT_EQ(AudioLibrary::recipes().songs.size(), gameSongs().size());
}

TEST_F(ContentTest, TheFrontEndPlaysOnlyClipsItKnows) {
    AudioLibrary::clear();
    Log::forgetReported();
    Log::clear();
    registerContent();
    for (std::string_view scene : {kSplashSceneName, kMainMenuSceneName}) {
        SceneManager::loadScene(std::string(scene));
        frames(120);
        std::vector<AudioSource*> sources;
        Runtime::get().findObjectsOfType<AudioSource>(sources);
        bool playing = false;
        for (AudioSource* s : sources)
            if (s->isPlaying()) {
                playing = true;
                EXPECT_FLOAT_EQ(s->clipLength(), AudioLibrary::lengthOf(s->clip)) << s->clip;
                EXPECT_GT(s->clipLength(), 1.5f) << s->clip; // the menu music, not the 1 s of an unknown clip
            }
        EXPECT_TRUE(playing) << scene;
    }
    for (const auto& e : Log::entries()) EXPECT_EQ(e.message.find("audio clip"), std::string::npos) << e.message;
}
} // namespace
