// The camera shake: random offsets around the rest position for a while, with the rumble.
#include "game/core/CameraShake.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "game/core/PauseMenuController.h"
#include "tests/game/core/StageFixture.h"

// Runs after the shake in every step and notes the step at which the shake was over.
struct StepProbe : Component {
    StepProbe() { setExecutionOrder(100); }
    CameraShake* shake = nullptr;
    int steps = 0;
    int endedAt = -1;
    void onPhysicsStep() override {
        ++steps;
        if (endedAt < 0 && !shake->shake) endedAt = steps;
    }
};

class CameraShakeTest : public GameFixture {
protected:
    CameraShake* shake = nullptr;
    AudioSource* rumble = nullptr;
    Transform* cam = nullptr;
    StepProbe* probe = nullptr;
    const Vector3 rest{0, 20, 0};

    void SetUp() override {
        GameFixture::SetUp();
        loadScene([&](Scene& s) {
            GameObject& g = addStageCamera(s);
            rumble = &g.addComponent<AudioSource>();
            rumble->clip = "rumble";
            rumble->loop = true;
            shake = &g.addComponent<CameraShake>();
            shake->axisShakeMin = {-0.15f, 0, -0.15f};
            shake->axisShakeMax = {0.15f, 0, 0.15f};
            cam = &g.transform();
            probe = &s.create("Probe").addComponent<StepProbe>();
            probe->shake = shake;
        });
        frame(); // first activation
    }
    // Physics steps the running shake lasts, counting the one that ends it.
    int stepsWhileShaking() {
        probe->steps = 0;
        probe->endedAt = -1;
        for (int i = 0; i < 600 && probe->endedAt < 0; ++i) frame();
        return probe->endedAt;
    }
};

TEST_F(CameraShakeTest, FirstActivationRecordsTheRestAndDefaultTime) {
    EXPECT_FALSE(shake->shake);
    EXPECT_EQ(shake->startPos, rest);
    EXPECT_FLOAT_EQ(shake->timeOfShakeStore, 1.5f);
    EXPECT_EQ(shake->audiosourceTerremoto.get(), rumble);
}

TEST_F(CameraShakeTest, ShakesWithinTheRangesThenRestsAndFallsSilent) {
    shake->ShakeCamera(0.5f);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        frame();
        Vector3 d = cam->position() - rest;
        moved |= d.x != 0 || d.z != 0;
        EXPECT_LE(std::fabs(d.x), 0.15f);
        EXPECT_LE(std::fabs(d.z), 0.15f);
        EXPECT_FLOAT_EQ(d.y, 0);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(rumble->isPlaying());
    runSeconds(0.6f);
    EXPECT_FALSE(shake->shake);
    EXPECT_EQ(cam->position(), rest);
    EXPECT_FALSE(rumble->isPlaying());
}

TEST_F(CameraShakeTest, ShakeLengths) {
    // 25 steps of 0.02 s make half a second; 0 or less takes the default; a spent timer lasts one step.
    shake->ShakeCamera(0.5f);
    EXPECT_NEAR(stepsWhileShaking(), 25, 1);
    shake->ShakeCamera(0);
    EXPECT_FLOAT_EQ(shake->timeOfShake, 1.5f);
    shake->ShakeCamera(-3);
    EXPECT_FLOAT_EQ(shake->timeOfShake, 1.5f);
    EXPECT_NEAR(stepsWhileShaking(), 75, 1);
    shake->timeOfShake = 0;
    shake->shake = true;
    EXPECT_EQ(stepsWhileShaking(), 1);
    EXPECT_EQ(cam->position(), rest);
}

TEST_F(CameraShakeTest, PausedShakeDoesNotAdvance) {
    shake->ShakeCamera(1);
    PauseMenuController::pauseMenuEnabled = true;
    frames(30);
    EXPECT_FLOAT_EQ(shake->timeOfShake, 1);
    EXPECT_EQ(cam->position(), rest);
}

TEST_F(CameraShakeTest, ShakingOffHoldsTheCameraStillButKeepsTheRumbleAndTheRandomNumbers) {
    Random::seed(7);
    shake->ShakeCamera(0.3f);
    frames(30); // the whole shake: its number of steps does not depend on where the frames fall
    const float withShake = Random::value();

    Preferences::current().screenShake = false;
    Random::seed(7);
    shake->ShakeCamera(0.3f);
    for (int i = 0; i < 10; ++i) {
        frame();
        EXPECT_EQ(cam->position(), rest);
    }
    EXPECT_TRUE(rumble->isPlaying());
    frames(20);
    EXPECT_EQ(Random::value(), withShake) << "the setting must not change the run's random numbers";
}
