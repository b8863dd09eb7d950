// Routines (first step at once, waits, stop, restarting themselves, waiting on a held load, reading this frame's
// input) and repeating calls (interval fixed at start, cancelled from inside, one-shot, owners that die).
#include "tests/support/Allocations.h"
#include "tests/support/EngineFixture.h"

#include <array>
#include <string>
#include <vector>

namespace {
struct Worker : Component {
    std::vector<std::string> log;
    int fires = 0;
    Routine waitTwice() {
        log.push_back("begin");
        co_await seconds(0.5f);
        log.push_back("half");
        co_await nextFrame();
        log.push_back("next");
    }
    // The wait is shorter than one 1/60 s frame, to show that it still costs a frame.
    Routine tiny() {
        co_await seconds(0.005f);
        log.push_back("tiny");
    }
    // Has no end of its own, so it runs until it is stopped by name or its object goes. The first
    // count comes in the start call, then one per frame.
    Routine mover() {
        for (;;) {
            ++fires;
            co_await nextFrame();
        }
    }
    Routine selfStopping() {
        log.push_back("self");
        // Stopping from inside cannot cut the body off at this point: it runs on to the next
        // co_await and is never resumed from there, so "never" stays out of the log.
        stopRoutine("self");
        co_await nextFrame();
        log.push_back("never");
    }
    void Fire() { ++fires; }
};
} // namespace

class RoutineTest : public EngineFixture {};

TEST_F(RoutineTest, RoutineRunsToItsFirstWaitAtOnceAndResumesOnGameTime) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->startRoutine(w->waitTwice(), "waitTwice");
    // startRoutine runs the body up to its first wait before it returns, so "begin" is there
    // without a frame.
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin"}));
    // 29 frames of 1/60 s are about 0.483 s, just short of the 0.5 s wait.
    frames(29);
    EXPECT_EQ(w->log.size(), 1u);
    frame(); // 30 frames = 0.5 s
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "half"}));
    frame();
    EXPECT_EQ(w->log.back(), "next");
    // A routine whose body has run to its end is no longer counted, without an explicit stop.
    EXPECT_EQ(Runtime::get().routineCount(), 0u);
}

TEST_F(RoutineTest, SubFrameWaitLastsOneFrameAndPausedWaitsHold) {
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
    // With a time scale of 0, 120 frames pass but no game time does, so the log still holds only
    // "begin".
    frames(120);
    EXPECT_EQ(w->log.size(), 1u);
    Time::setTimeScale(1);
    // 30 frames for the 0.5 s wait and one more for nextFrame, which completes all three entries.
    frames(31);
    EXPECT_EQ(w->log.size(), 3u);
}

TEST_F(RoutineTest, SeveralInstancesRunTogetherAndStopByName) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->startRoutine(w->mover(), "mover");
    // A second start under the same name does not replace the first: both advance, two counts a
    // frame, and the one stop call below ends both.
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

TEST_F(RoutineTest, RoutinesStopWithTheirObjectNotWithADisable) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->startRoutine(w->mover(), "mover");
    w->setEnabled(false);
    frame();
    // One count from the start and one from this frame: disabling the component does not stop its
    // routines.
    EXPECT_EQ(w->fires, 2);
    w->gameObject().setActive(false);
    // Reactivating does not bring the routine back. Deactivating the object ended it for good, as
    // the count of 0 below confirms.
    w->gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(w->fires, 2);
    EXPECT_EQ(Runtime::get().routineCount(), 0u);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->startRoutine(w->selfStopping(), "self");
    frames(3);
    EXPECT_EQ(w->log, (std::vector<std::string>{"self"}));
}

TEST_F(RoutineTest, RoutineCannotStartOnAnInactiveObject) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->gameObject().setActive(false);
    w->startRoutine(w->waitTwice());
    // The missing "begin" shows that the body never ran: calling waitTwice() only makes the
    // routine, and startRoutine would have to run it.
    EXPECT_TRUE(w->log.empty());
}

TEST_F(RoutineTest, RepeatingCallKeepsItsIntervalAndPausesWithTheTimeScale) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    // First call after 0.5 s, then every 0.25 s: none by 0.49 s, one by 0.51 s, and five by 1.51 s
    // (0.5, 0.75, 1.0, 1.25, 1.5).
    w->invokeRepeating("Fire", &Worker::Fire, 0.5f, 0.25f);
    runSeconds(0.49f);
    EXPECT_EQ(w->fires, 0);
    runSeconds(0.02f);
    EXPECT_EQ(w->fires, 1);
    runSeconds(1.0f);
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

TEST_F(RoutineTest, RepeatingCallWaitsWhileItsObjectIsInactive) {
    Worker* w = nullptr;
    loadScene([&](Scene& s) { w = &s.create("w").addComponent<Worker>(); });
    frame();
    w->invokeRepeating("Fire", &Worker::Fire, 0.0f, 0.1f);
    frame();
    int before = w->fires;
    w->gameObject().setActive(false);
    runSeconds(1.0f);
    EXPECT_EQ(w->fires, before);
    // The repeating call was only held back and goes on by itself, unlike a routine, which does
    // not survive deactivation.
    w->gameObject().setActive(true);
    runSeconds(0.2f);
    EXPECT_GT(w->fires, before);
}

// As the game uses them: one object with a routine and a repeating call of each kind.
namespace {
struct Looper : Component {
    int cycles = 0;
    int fires = 0;
    long long pressedAt = -1;
    float fireRate = 0.5f;
    bool resumedAfterLoad = false;
    // Borrowed: the test holds the operation for as long as the routine waits on it. It must be
    // set before waitForLoad is started, because the first step dereferences it.
    const AsyncOperation* op = nullptr;

    // Ends by starting itself again, as the beam cycle does.
    Routine cycle() {
        ++cycles;
        co_await seconds(0.1f);
        // The new instance starts under the same name while this one is still finishing. This one
        // ends right after the call, so only one stays alive.
        restart();
    }
    void restart() { startRoutine(cycle(), "cycle"); }
    Routine waitForLoad() {
        co_await operation(*op);
        resumedAfterLoad = true;
    }
    Routine watchPress() {
        for (;;) {
            co_await nextFrame();
            // True only in the frame of the press, so the frame number is right only if routines
            // are stepped after that frame's input has arrived.
            if (Input::getMouseButtonDown(0)) pressedAt = Time::frameCount();
        }
    }
    void Fire() { ++fires; }
    void FireOnce() {
        ++fires;
        cancelInvoke("FireOnce");
    }
    // The rate is read here and handed over as both delay and interval, so a later change of
    // fireRate does nothing until the next StartFire.
    void StartFire() { invokeRepeating("Fire", &Looper::Fire, fireRate, fireRate); }
    void CancelFire() { cancelInvoke("Fire"); }
};
} // namespace

class RoutineInUseTest : public EngineFixture {
protected:
    Looper* w = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        loadScene([&](Scene& s) { w = &s.create("w").addComponent<Looper>(); });
        frame();
    }
};

TEST_F(RoutineInUseTest, ARoutineThatStartsItselfAgainKeepsOneInstanceRunning) {
    w->startRoutine(w->cycle(), "cycle");
    EXPECT_EQ(w->cycles, 1);
    runSeconds(1.0f);
    // One run at the start plus about ten restarts. Each 0.1 s wait takes six frames, or seven if
    // rounding leaves it just short, which gives 9 to 11.
    EXPECT_NEAR(w->cycles, 10, 1);
    EXPECT_EQ(Runtime::get().routineCount(), 1u);
    EXPECT_TRUE(w->isRoutineRunning("cycle"));
    w->stopRoutine("cycle");
    int c = w->cycles;
    runSeconds(0.5f);
    EXPECT_EQ(w->cycles, c);
}

TEST_F(RoutineInUseTest, ARoutineWaitingForAHeldLoadResumesOnlyOnceItIsDone) {
    SceneManager::registerScene("TimeFacilitiesDestination", [](Scene& s) { s.create("arrived"); });
    auto op = SceneManager::loadSceneAsync("TimeFacilitiesDestination", LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    w->op = op.get();
    w->startRoutine(w->waitForLoad());
    frames(20);
    // A load that may not activate stops at 0.9, and the routine keeps waiting however many frames
    // pass.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(w->resumedAfterLoad);
    op->allowSceneActivation = true;
    frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(w->resumedAfterLoad);
    EXPECT_NE(Runtime::get().find("arrived"), nullptr);
}

TEST_F(RoutineInUseTest, ARoutineStepReadsThisFramesInput) {
    w->startRoutine(w->watchPress());
    frames(3);
    frame([] { Input::fingerDown(0, {100, 100}); });
    // The press is fed into this very frame, so equal numbers mean that the routine saw it without
    // a frame's delay.
    EXPECT_EQ(w->pressedAt, Time::frameCount());
    long long at = w->pressedAt;
    frames(3); // held, not pressed again
    EXPECT_EQ(w->pressedAt, at);
}

TEST_F(RoutineInUseTest, RepeatingCallCancelledFromInsideRunsOnce) {
    w->invokeRepeating("FireOnce", &Looper::FireOnce, 0.1f, 0.1f);
    runSeconds(1.0f);
    // Cancelling from inside its own call must also drop the repeat that would follow; otherwise
    // about ten calls would come in this second.
    EXPECT_EQ(w->fires, 1);
    EXPECT_FALSE(w->isInvoking("FireOnce"));
}

TEST_F(RoutineInUseTest, RepeatingCallKeepsItsRhythmUntilRestarted) {
    w->StartFire();
    runSeconds(1.01f);
    EXPECT_EQ(w->fires, 2);
    w->fireRate = 0.1f; // applies only from the next start
    runSeconds(1.0f);
    // Calls came at 1.5 and 2.0 s, still at the old interval of 0.5 s. After the restart, ten more
    // at 0.1 s make 14.
    EXPECT_EQ(w->fires, 4);
    w->CancelFire();
    w->StartFire();
    runSeconds(1.01f);
    EXPECT_EQ(w->fires, 14);
}

TEST_F(RoutineInUseTest, RepeatingCallGoesOnWhileItsComponentIsDisabled) {
    // Callers cancel before they deactivate; a disabled spawner's pending call still comes.
    w->invokeRepeating("Fire", &Looper::Fire, 0.25f, 0.25f);
    w->setEnabled(false);
    runSeconds(1.01f);
    // Calls at 0.25, 0.5, 0.75 and 1.0 s, all with the component disabled. Deactivating the whole
    // object would have held them back.
    EXPECT_EQ(w->fires, 4);
}

TEST_F(RoutineInUseTest, OneShotCallRunsOnceAfterItsDelay) {
    w->invoke("Fire", &Looper::Fire, 0.3f);
    EXPECT_TRUE(w->isInvoking("Fire"));
    runSeconds(0.28f);
    // 0.28 s is short of the 0.3 s delay; the next 0.05 s go past it.
    EXPECT_EQ(w->fires, 0);
    runSeconds(0.05f);
    EXPECT_EQ(w->fires, 1);
    runSeconds(1.0f);
    EXPECT_EQ(w->fires, 1);
    EXPECT_FALSE(w->isInvoking("Fire"));
}

TEST_F(RoutineInUseTest, PendingCallsAndRoutinesDieWithTheirOwner) {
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
        // Taken while the watch routine is running, so the owner's death must lower it by exactly
        // one.
        size_t routines = Runtime::get().routineCount();
        if (c.destroyObject) destroy(g);
        else destroy(l);
        // Ten intervals of the repeating call go by, so a call left pending would have come due on
        // a destroyed component.
        runSeconds(0.5f);
        EXPECT_EQ(Runtime::get().routineCount(), routines - 1);
        // In the component case the object is still there and has to go before the next round.
        if (!c.destroyObject) destroy(g);
        frame();
    }
}

namespace {
// A routine with a frame of a size no other test's routines take, so that its free list starts empty.
struct Beam : Component {
    int ticks = 0;
    Routine hum(int id) {
        // The array is used on both sides of the co_await, so it is kept in the routine's frame
        // and makes that frame large. The marked element is never cleared, so the loop has no end.
        std::array<char, 1800> trace{};
        trace[static_cast<size_t>(id) % trace.size()] = 1;
        while (trace[static_cast<size_t>(id) % trace.size()]) {
            ++ticks;
            co_await seconds(0.1f);
        }
    }
};
} // namespace

// A component that runs several routines together late in play (a boss's beams) fills their frames' free list
// while it is built: starting them all then allocates nothing, and the reserved routines never ran.
TEST_F(RoutineTest, ReservedFramesLetRoutinesStartWithoutAllocating) {
    Beam* beam = nullptr;
    loadScene([&](Scene& s) { beam = &s.create("beam").addComponent<Beam>(); });
    {
        // The inner block matters: the reservation is gone at its closing brace, before the starts
        // are measured. The 4 and 2 frames add up to the six routines started below.
        RoutineReservation frames;
        frames.add(4, [&] { return beam->hum(0); });
        frames.add(2, [&] { return beam->hum(1); });
    }
    EXPECT_EQ(beam->ticks, 0);
    frame();
    const long long allocations = allocationsDuring([&] {
        // hum(i) is called inside the measured lambda, so the making of each routine's frame is
        // counted along with its start.
        for (int i = 0; i < 6; ++i) beam->startRoutine(beam->hum(i));
    });
    EXPECT_EQ(beam->ticks, 6);
    EXPECT_EQ(allocations, 0);
}
