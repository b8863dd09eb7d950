// Fixed physics steps and their length, and time scale 0 stopping steps and game time but not frames.
#include "tests/support/EngineFixture.h"

namespace {
struct Clock : Component {
    int steps = 0, frameCount = 0;
    // Both start at -1, so a callback that never ran cannot pass as a delta of zero.
    float stepDelta = -1, frameDelta = -1;
    void onPhysicsStep() override {
        ++steps;
        stepDelta = Time::deltaTime();
    }
    void onFrame() override {
        ++frameCount;
        frameDelta = Time::deltaTime();
    }
};
} // namespace

class TimeTest : public EngineFixture {};

TEST_F(TimeTest, PhysicsStepsAreFixedAndSeeTheStepLength) {
    Clock* c = nullptr;
    loadScene([&](Scene& s) { c = &s.create("c").addComponent<Clock>(); });
    runSeconds(1.0f);
    // 1 s / 0.02 s = 50. One step either way is allowed, since rounding decides whether the last
    // one still fits.
    EXPECT_NEAR(c->steps, 50, 1);
    EXPECT_FLOAT_EQ(c->stepDelta, Time::fixedDeltaTime);
    EXPECT_NEAR(c->frameDelta, 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
}

TEST_F(TimeTest, TimeScaleZeroStopsStepsAndGameTimeButNotFrames) {
    Clock* c = nullptr;
    loadScene([&](Scene& s) { c = &s.create("c").addComponent<Clock>(); });
    // Gives the counters and the clock values above zero, so standing still differs from never
    // having started.
    frames(10);
    int steps = c->steps, framesSeen = c->frameCount;
    float t = Time::time();
    Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(c->steps, steps);
    EXPECT_EQ(c->frameCount, framesSeen + 30);
    EXPECT_FLOAT_EQ(c->frameDelta, 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), t);
    // Unscaled time goes on, so code that must run during a pause can use it.
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
}
