// Audio sources: one-shots end, loops wrap, the listener pause, volume clamping, restarts and activation.
#include "tests/support/EngineFixture.h"

#include "engine/audio/AudioSource.h"

// The fixture registers two short clips, 0.5 s and 0.3 s, and builds one speaker object whose
// source each test plays, pauses or switches off. Simulated time is then run forward and the
// source's state, position and volume are read back. The durations are chosen to fall clearly
// before or after a clip's end, with a tolerance on positions because time advances in whole
// frames.
class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioLibrary::add({"TestBlip", 0.5f});
        AudioLibrary::add({"TestHum", 0.3f});
    }
    AudioSource* src = nullptr;
    GameObject* obj = nullptr;

    // Loads a new scene with one source on it and keeps pointers to both in the fixture. The clip
    // is given by name and is not checked here, which lets a test pass an unknown one.
    AudioSource& make(const char* clip, bool loop = false) {
        loadScene([&](Scene& s) {
            obj = &s.create("Speaker");
            src = &obj->addComponent<AudioSource>();
            src->clip = clip;
            src->loop = loop;
        });
        return *src;
    }
};

TEST_F(AudioSourceTest, OneShotEndsAfterItsClipAndLoopKeepsGoing) {
    make("TestBlip");
    src->play();
    runSeconds(0.4f);
    EXPECT_TRUE(src->isPlaying());
    // 0.4 s and 0.2 s make 0.6 s, past the end of the 0.5 s clip.
    runSeconds(0.2f);
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->play();
    runSeconds(1.2f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.2f, 0.02f); // 1.2 s wrapped on a 0.5 s clip
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningWithANewSerial) {
    make("TestBlip");
    src->play();
    long long first = src->playSerial();
    runSeconds(0.3f);
    src->play();
    EXPECT_NE(src->playSerial(), first);
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
    // 0.3 s and 0.4 s make 0.7 s in all, so without the restart the 0.5 s clip would be over by
    // now.
    runSeconds(0.4f);
    EXPECT_TRUE(src->isPlaying()); // the restart gets the full length again
}

TEST_F(AudioSourceTest, ListenerPauseHoldsTimeButNotSourcesThatIgnoreIt) {
    make("TestBlip");
    // Both sources sit on the same object with the same clip and start together, so the flag is
    // the only difference between them.
    AudioSource& menu = obj->addComponent<AudioSource>();
    menu.clip = "TestBlip";
    menu.ignoreListenerPause = true;
    src->play();
    menu.play();
    runSeconds(0.25f);
    AudioListener::pause = true;
    runSeconds(1.0f);
    // Still playing, as a paused mixer reports it, but silent and not advancing.
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FALSE(src->audible());
    EXPECT_NEAR(src->time(), 0.25f, 0.02f);
    EXPECT_FALSE(menu.isPlaying()); // ran to its end during the pause
    // The listener pause is a static value shared by every source. Once it is lifted, the held
    // source continues from 0.25 s: 0.45 s is still inside the clip, 0.55 s is past its end.
    AudioListener::pause = false;
    runSeconds(0.2f);
    EXPECT_TRUE(src->isPlaying());
    runSeconds(0.1f);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, OwnPauseHoldsThePositionUntilUnpaused) {
    make("TestBlip");
    src->play();
    runSeconds(0.25f);
    src->pause();
    EXPECT_FALSE(src->isPlaying());
    // The wait is twice the clip's length, so a source that kept counting while paused would have
    // finished.
    runSeconds(1.0f);
    src->unPause();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25f, 0.02f);
}

TEST_F(AudioSourceTest, VolumeIsClampedToZeroOne) {
    make("TestBlip");
    const struct {
        float in, out;
    } cases[] = {{-0.5f, 0}, {0, 0}, {0.4f, 0.4f}, {1, 1}, {3, 1}};
    for (auto c : cases) {
        src->setVolume(c.in);
        EXPECT_FLOAT_EQ(src->volume, c.out) << c.in;
    }
    // A fade that writes the field directly is brought back into range by the next frame.
    src->play();
    src->volume = -0.1f;
    frame();
    EXPECT_FLOAT_EQ(src->volume, 0.0f);
}

TEST_F(AudioSourceTest, UnknownClipLastsOneSecondAndIsReportedOnce) {
    make("missing");
    src->play();
    runSeconds(0.9f);
    EXPECT_TRUE(src->isPlaying());
    // 0.9 s and 0.2 s make 1.1 s, just past the one second given to an unknown clip.
    runSeconds(0.2f);
    EXPECT_FALSE(src->isPlaying());
    src->play();
    // The count is still one after the second play, so the warning is not repeated for the same
    // name.
    EXPECT_EQ(Log::count("Unknown audio clip 'missing'; it lasts 1 s"), 1u);
}

TEST_F(AudioSourceTest, SwappingTheClipStopsItAndReassigningTheSameOneDoesNot) {
    make("TestBlip");
    src->play();
    frame();
    // Assigning an equal name must not count as a swap, or code that writes the clip again would
    // cut off its own sound.
    src->clip = "TestBlip";
    frame();
    EXPECT_TRUE(src->isPlaying());
    src->clip = "TestHum";
    EXPECT_FALSE(src->isPlaying());
    src->play();
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnEnableStartsWithTheObjectAndDeactivationStops) {
    make("TestHum", true);
    src->playOnEnable = true;
    // The object was already active when the flag was set, so it is switched off and on to produce
    // a fresh enable.
    obj->setActive(false);
    obj->setActive(true);
    EXPECT_TRUE(src->isPlaying());
    obj->setActive(false);
    EXPECT_FALSE(src->isPlaying());
    // Playing an inactive source is refused with a notice.
    src->play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(Log::contains("Cannot play a disabled audio source on 'Speaker'"));
}
