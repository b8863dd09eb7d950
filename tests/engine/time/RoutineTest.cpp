// Time scale 0, step length inside physics, routines (first step at once, waits, stop), repeating calls.
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
// Two probe components record what the engine does to them, and the tests compare those records
// with the time that was run. Clock counts physics steps and frames and keeps the last delta seen
// in each; Worker holds the routines and the repeating call, which write to a log or a counter.
// Each test adds one probe in loadScene, keeps a plain pointer to it, then moves time on with
// frame, frames or runSeconds. The Worker tests run one frame before they start anything.
struct Clock : Component {
    int steps = 0, frameCount = 0;
    // -1 can't be a real delta, so a callback that never ran is told apart from one that saw 0,
    // the value the paused test expects.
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

struct Worker : Component {
    std::vector<std::string> log;
    int fires = 0;
    // The log grows by one entry per stage, so its size tells which wait the routine is in: 1 in
    // the timed wait, 2 in the frame wait, 3 when done.
    Routine waitTwice() {
        log.push_back("begin");
        co_await seconds(0.5f);
        log.push_back("half");
        co_await nextFrame();
        log.push_back("next");
    }
    Routine tiny() {
        // Shorter than a frame of 1/60 s, so the wait is over by the next frame.
        co_await seconds(0.005f);
        log.push_back("tiny");
    }
    // Has no end of its own and runs until it is stopped. Each instance adds 1 to fires when it
    // starts and 1 at each resume.
    Routine mover() {
        for (;;) {
            ++fires;
            co_await nextFrame();
        }
    }
    Routine selfStopping() {
        log.push_back("self");
        // The name must match the one given to startRoutine. The stop doesn't cut the body short
        // here; it takes effect at the co_await below, which never resumes.
        stopRoutine("self");
        co_await nextFrame();
        log.push_back("never");
    }
    void Fire() { ++fires; }
};
} // namespace

class TimeTest : public EngineFixture {};

TEST_F(TimeTest, PhysicsStepsAreFixedAndSeeTheStepLength) {
    Clock* c = nullptr;
    loadScene([&](Scene& s) { c = &s.create("c").addComponent<Clock>(); });
    runSeconds(1.0f);
    // 1 s in steps of 0.02 s makes 50; the margin of one is there because frames of 1/60 s don't
    // line up with the steps.
    EXPECT_NEAR(c->steps, 50, 1);
    EXPECT_FLOAT_EQ(c->stepDelta, Time::fixedDeltaTime);
    EXPECT_NEAR(c->frameDelta, 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
}

TEST_F(TimeTest, TimeScaleZeroStopsStepsAndGameTimeButNotFrames) {
    Clock* c = nullptr;
    loadScene([&](Scene& s) { c = &s.create("c").addComponent<Clock>(); });
    frames(10);
    int steps = c->steps, framesSeen = c->frameCount;
    float t = Time::time();
    Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(c->steps, steps);
    EXPECT_EQ(c->frameCount, framesSeen + 30);
    EXPECT_FLOAT_EQ(c->frameDelta, 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), t);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
}

TEST_F(TimeTest, RoutineRunsToItsFirstWaitAtOnceAndResumesOnGameTime) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->startRoutine(w->waitTwice(), "waitTwice");
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin"}));
    // 29 frames are about 0.483 s, just short of the 0.5 s wait.
    frames(29);
    EXPECT_EQ(w->log.size(), 1u);
    frame(); // 30 frames = 0.5 s
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "half"}));
    frame();
    EXPECT_EQ(w->log.back(), "next");
    // A routine that runs off its end is dropped from the runtime's count without a stop call.
    EXPECT_EQ(Runtime::get().routineCount(), 0u);
}

TEST_F(TimeTest, SubFrameWaitLastsOneFrameAndPausedWaitsHold) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->startRoutine(w->tiny());
    EXPECT_TRUE(w->log.empty());
    frame();
    EXPECT_EQ(w->log.size(), 1u);

    w->log.clear();
    w->startRoutine(w->waitTwice());
    Time::setTimeScale(0);
    // Two seconds' worth of frames, four times the wait, yet none of it counts as game time.
    frames(120);
    EXPECT_EQ(w->log.size(), 1u);
    Time::setTimeScale(1);
    // 30 frames use up the 0.5 s and one more serves the nextFrame wait.
    frames(31);
    EXPECT_EQ(w->log.size(), 3u);
}

TEST_F(TimeTest, SeveralInstancesRunTogetherAndStopByName) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->startRoutine(w->mover(), "mover");
    // The same name twice gives two independent instances; the single stopRoutine below must end
    // both.
    w->startRoutine(w->mover(), "mover");
    EXPECT_EQ(w->fires, 2);
    frame();
    EXPECT_EQ(w->fires, 4);
    EXPECT_TRUE(w->isRoutineRunning("mover"));
    w->stopRoutine("mover");
    frame();
    EXPECT_EQ(w->fires, 4);
    EXPECT_FALSE(w->isRoutineRunning("mover"));
}

TEST_F(TimeTest, RoutinesStopWithTheirObjectNotWithADisable) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->startRoutine(w->mover(), "mover");
    // Disabling the component leaves the routine alive: fires is 1 from the start and 2 after the
    // next frame.
    w->setEnabled(false);
    frame();
    EXPECT_EQ(w->fires, 2);
    // No frame passes between the two calls, yet the routine is gone for good; switching the
    // object on again doesn't bring it back.
    w->gameObject().setActive(false);
    w->gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(w->fires, 2);
    EXPECT_EQ(Runtime::get().routineCount(), 0u);
}

TEST_F(TimeTest, RoutineStoppingItselfEndsAtItsNextWait) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->startRoutine(w->selfStopping(), "self");
    frames(3);
    EXPECT_EQ(w->log, (std::vector<std::string>{"self"}));
}

TEST_F(TimeTest, RoutineCannotStartOnAnInactiveObject) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->gameObject().setActive(false);
    w->startRoutine(w->waitTwice());
    // Even "begin", which comes before the first wait, is missing, so no part of the body ran.
    EXPECT_TRUE(w->log.empty());
}

TEST_F(TimeTest, RepeatingCallKeepsItsIntervalAndPausesWithTheTimeScale) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->invokeRepeating("Fire", &Worker::Fire, 0.5f, 0.25f);
    runSeconds(0.49f);
    EXPECT_EQ(w->fires, 0);
    runSeconds(0.02f);
    EXPECT_EQ(w->fires, 1);
    runSeconds(1.0f);
    // 1.51 s have passed since the call was set up, with calls due at 0.5, 0.75, 1.0, 1.25 and 1.5
    // s.
    EXPECT_EQ(w->fires, 5);
    Time::setTimeScale(0);
    runSeconds(2.0f);
    EXPECT_EQ(w->fires, 5);
    Time::setTimeScale(1);
    EXPECT_TRUE(w->isInvoking("Fire"));
    w->cancelInvoke("Fire");
    runSeconds(1.0f);
    EXPECT_EQ(w->fires, 5);
    EXPECT_FALSE(w->isInvoking("Fire"));
}

TEST_F(TimeTest, RepeatingCallWaitsWhileItsObjectIsInactive) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->invokeRepeating("Fire", &Worker::Fire, 0.0f, 0.1f);
    frame();
    int before = w->fires;
    w->gameObject().setActive(false);
    runSeconds(1.0f);
    EXPECT_EQ(w->fires, before);
    w->gameObject().setActive(true);
    // Unlike a routine, the repeating call outlives the inactive spell and goes on without being
    // set up again.
    runSeconds(0.2f);
    EXPECT_GT(w->fires, before);
}
