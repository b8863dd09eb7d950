// Routines and repeating calls as the game uses them: a routine that starts itself again, a wait on a held load,
// this frame's input inside a routine, calls cancelled from inside, calls that keep going while disabled, one-shot
// calls, the interval fixed at start, and owners that die with calls pending.
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
// A component whose counters and marks show from outside what its routines and repeating calls
// did.
struct Looper : Component {
    int cycles = 0;
    int fires = 0;
    // Minus one stands for no press seen yet, as no frame has that number.
    long long pressedAt = -1;
    float fireRate = 0.5f;
    bool resumedAfterLoad = false;
    // Not owned: the test sets it before starting waitForLoad and keeps the operation alive while
    // the routine waits on it.
    const AsyncOperation* op = nullptr;

    // Ends by starting itself again, as the beam cycle does.
    Routine cycle() {
        ++cycles;
        co_await seconds(0.1f);
        restart();
    }
    // Called from the cycle that is about to end, so for a moment the old and the new instance
    // share the name "cycle".
    void restart() { startRoutine(cycle(), "cycle"); }
    Routine waitForLoad() {
        co_await operation(*op);
        resumedAfterLoad = true;
    }
    // Has no end of its own, so it stays in the routine count until it is stopped or its owner is
    // destroyed.
    Routine watchPress() {
        for (;;) {
            co_await nextFrame();
            if (Input::getMouseButtonDown(0)) pressedAt = Time::frameCount();
        }
    }
    void Fire() { ++fires; }
    // Cancels its own entry while the scheduler is still inside the call, which must not upset the
    // scheduler.
    void FireOnce() {
        ++fires;
        cancelInvoke("FireOnce");
    }
    // The rate serves both as first delay and as interval, and is read once, at this call.
    void StartFire() { invokeRepeating("Fire", &Looper::Fire, fireRate, fireRate); }
    void CancelFire() { cancelInvoke("Fire"); }
};
} // namespace

class TimeFacilitiesTest : public EngineFixture {
protected:
    Looper* w = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        loadScene([&](Scene& s) { w = &s.create("w").addComponent<Looper>(); });
        frame();
    }
};

TEST_F(TimeFacilitiesTest, ARoutineThatStartsItselfAgainKeepsOneInstanceRunning) {
    w->startRoutine(w->cycle(), "cycle");
    // The count is already 1 because startRoutine runs the body up to its first wait before it
    // returns.
    EXPECT_EQ(w->cycles, 1);
    runSeconds(1.0f);
    // Each cycle waits 0.1 s but resumes only on a frame, so the count after one second may be off
    // by one.
    EXPECT_NEAR(w->cycles, 10, 1);
    EXPECT_EQ(Runtime::get().routineCount(), 1u);
    EXPECT_TRUE(w->isRoutineRunning("cycle"));
    w->stopRoutine("cycle");
    int c = w->cycles;
    runSeconds(0.5f);
    EXPECT_EQ(w->cycles, c);
}

TEST_F(TimeFacilitiesTest, ARoutineWaitingForAHeldLoadResumesOnlyOnceItIsDone) {
    SceneManager::registerScene("TimeFacilitiesDestination", [](Scene& s) { s.create("arrived"); });
    // Additive, so the scene that holds the waiting component stays loaded.
    auto op = SceneManager::loadSceneAsync("TimeFacilitiesDestination", LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    w->op = op.get();
    w->startRoutine(w->waitForLoad());
    frames(20);
    // Progress stops at 0.9 for as long as activation is held back, however many frames pass.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(w->resumedAfterLoad);
    op->allowSceneActivation = true;
    frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(w->resumedAfterLoad);
    EXPECT_NE(Runtime::get().find("arrived"), nullptr);
}

TEST_F(TimeFacilitiesTest, ARoutineStepReadsThisFramesInput) {
    w->startRoutine(w->watchPress());
    frames(3);
    frame([] { Input::fingerDown(0, {100, 100}); });
    // Equal frame numbers show that input is taken in before routines are stepped; the other way
    // round the press would be seen a frame late or missed.
    EXPECT_EQ(w->pressedAt, Time::frameCount());
    long long at = w->pressedAt;
    frames(3); // held, not pressed again
    EXPECT_EQ(w->pressedAt, at);
}

TEST_F(TimeFacilitiesTest, RepeatingCallCancelledFromInsideRunsOnce) {
    w->invokeRepeating("FireOnce", &Looper::FireOnce, 0.1f, 0.1f);
    runSeconds(1.0f);
    EXPECT_EQ(w->fires, 1);
    EXPECT_FALSE(w->isInvoking("FireOnce"));
}

TEST_F(TimeFacilitiesTest, RepeatingCallKeepsItsRhythmUntilRestarted) {
    w->StartFire();
    // Calls fall due at 0.5 and 1.0 s; the extra 0.01 s keeps the second from hanging on rounding.
    runSeconds(1.01f);
    EXPECT_EQ(w->fires, 2);
    w->fireRate = 0.1f; // applies only from the next start
    runSeconds(1.0f);
    // The old interval still holds, so the calls at 1.5 and 2.0 s bring the count to 4.
    EXPECT_EQ(w->fires, 4);
    w->CancelFire();
    w->StartFire();
    runSeconds(1.01f);
    // Started again at 0.1 s, it adds ten calls in this second: 4 + 10 = 14.
    EXPECT_EQ(w->fires, 14);
}

TEST_F(TimeFacilitiesTest, RepeatingCallGoesOnWhileItsComponentIsDisabled) {
    // Callers cancel before they deactivate; a disabled spawner's pending call still comes.
    w->invokeRepeating("Fire", &Looper::Fire, 0.25f, 0.25f);
    w->setEnabled(false);
    runSeconds(1.01f);
    EXPECT_EQ(w->fires, 4);
}

TEST_F(TimeFacilitiesTest, OneShotCallRunsOnceAfterItsDelay) {
    w->invoke("Fire", &Looper::Fire, 0.3f);
    EXPECT_TRUE(w->isInvoking("Fire"));
    // Stops just short of the 0.3 s delay; the next 0.05 s carries the time past it.
    runSeconds(0.28f);
    EXPECT_EQ(w->fires, 0);
    runSeconds(0.05f);
    EXPECT_EQ(w->fires, 1);
    runSeconds(1.0f);
    EXPECT_EQ(w->fires, 1);
    EXPECT_FALSE(w->isInvoking("Fire"));
}

TEST_F(TimeFacilitiesTest, PendingCallsAndRoutinesDieWithTheirOwner) {
    struct Case {
        const char* name;
        bool destroyObject;
    } cases[] = {{"component destroyed", false}, {"object destroyed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& g = SceneManager::activeScene()->create("owner");
        Looper& l = g.addComponent<Looper>();
        frame();
        l.invokeRepeating("Fire", &Looper::Fire, 0.05f, 0.05f);
        l.startRoutine(l.watchPress(), "watch");
        // Counted while the watch routine is running, so one less afterwards means that just this
        // routine has gone.
        size_t routines = Runtime::get().routineCount();
        if (c.destroyObject) destroy(g);
        else destroy(l);
        runSeconds(0.5f);
        EXPECT_EQ(Runtime::get().routineCount(), routines - 1);
        // Destroying the component leaves its object behind, so it is removed here before the next
        // case creates another.
        if (!c.destroyObject) destroy(g);
        frame();
    }
}
