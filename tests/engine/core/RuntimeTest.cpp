// The runtime as the game leans on it: the whole frame order, every way a component stops, lookups by name and
// tag, delayed destroys, bounded catch-up and game time across loads.
#include "tests/support/EngineFixture.h"

#include "engine/presentation/AnimatorBuilder.h"

#include <functional>
#include <string>
#include <vector>

namespace {
// Shared by the components in this file as one running record. It is global and outlives the
// scenes, so the fixture clears it before each test, and the tests clear it again just before the
// frame they compare.
std::vector<std::string> journal;

// Writes one word per phase of the second frame it lives through.
struct Phases : Component {
    // mover is put onto this object in the first frame, and victim is destroyed in the second. As
    // Refs they can be tested after their object is gone.
    Ref<GameObject> mover, victim;
    int frameNo = 0;
    // Starts at -1, which no step length can equal, so a trigger that never came fails the check.
    float triggerDelta = -1;
    // Goes by the engine's frame count, not frameNo, so the test must reach its second frame with
    // no extra frames run before it.
    bool on() const { return Time::frameCount() == 2; }
    void note(const char* w) {
        if (on()) journal.push_back(w);
    }
    Routine everyFrame() {
        for (;;) {
            // The wait stands before the note, so a word marks a resume in a later frame and not
            // the start of the routine.
            co_await nextFrame();
            note("routine");
        }
    }
    void Once() { note("invoke"); }
    void onStart() override {
        startRoutine(everyFrame(), "everyFrame");
        // The delay is shorter than a frame. Armed in the first frame at 0.017 s, the call is due
        // at 0.027 s, and so runs in the second at 0.033 s.
        invoke("Once", &Phases::Once, 0.01f);
    }
    void onPhysicsStep() override { note("step"); }
    void onTriggerEnter(Collider&) override {
        note("trigger");
        triggerDelta = Time::deltaTime();
    }
    void onFrame() override {
        ++frameNo;
        // Moving it in the first frame, which has no physics step, leaves the overlap to be found
        // by the step of the second.
        if (frameNo == 1 && mover) mover->transform().setPosition({0, 5, 0});
        if (on()) {
            journal.push_back("frame");
            // The destroy and the scene load are both asked for in mid-frame, but must only take
            // effect after the gui phase.
            if (victim) destroy(*victim);
            SceneManager::loadScene("FacilitiesNext", LoadSceneMode::Additive);
        }
    }
    void onAnimationEvent(std::string_view) override { note("anim"); }
    void onLateFrame() override { note("late"); }
    void onGUI() override { note("gui"); }
};

struct Victim : Component {
    // Neither this word nor the gui one may appear in the frame that destroys the object: it
    // leaves play at once, though onDestroy comes later.
    void onLateFrame() override { journal.push_back("victim late"); }
    void onGUI() override { journal.push_back("victim gui"); }
    void onDestroy() override { journal.push_back("destroy"); }
};

struct Newcomer : Component {
    void onCreate() override { journal.push_back("next create"); }
};

// Counts the callbacks that must stop the moment a component leaves play.
int disablesSeen = 0; // survives the component, for the ways that delete it

struct Counter : Component {
    // Plain tallies. The tests note them at one moment and compare them later, so a callback too
    // many shows as a difference.
    int enables = 0, disables = 0, frames = 0, steps = 0, lates = 0;
    void onEnable() override { ++enables; }
    void onDisable() override {
        ++disables;
        ++disablesSeen;
    }
    void onFrame() override { ++frames; }
    void onPhysicsStep() override { ++steps; }
    void onLateFrame() override { ++lates; }
};

// Writes its name each frame; on cue it brings others back into play from inside the pass.
struct Caller : Component {
    std::vector<Ref<Caller>> wakes;
    bool cue = false;
    void onFrame() override {
        // The journal then reads as the calling order itself, one letter for each object.
        journal.push_back(gameObject().name);
        if (!cue) return;
        // Dropped before the others are woken, so later frames only write the name.
        cue = false;
        for (const Ref<Caller>& w : wakes) w->setEnabled(true);
    }
};

// Handing out and giving back both look up the pool with this one object, so they meet in the same
// pool.
const Template counterTemplate{"FacilitiesCounter", [](GameObject& root) { root.addComponent<Counter>(); }};
} // namespace

class RuntimeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
};

TEST_F(RuntimeTest, OneFrameRunsEveryPhaseInItsPlace) {
    // Static, because the Animator keeps only its address. The event at 0.02 s lies between the
    // ends of the first frame (0.017 s) and the second (0.033 s), so the mark is passed in the
    // second.
    static const AnimatorController marks = AnimatorBuilder("FacilitiesMarks").state("Run", 1.0f).event(0.02f, "Mark").build();
    // Registered up front because Phases loads this scene by name in the middle of a frame.
    SceneManager::registerScene("FacilitiesNext", [](Scene& s) { s.create("next").addComponent<Newcomer>(); });
    Phases* p = nullptr;
    loadScene([&](Scene& s) {
        GameObject& a = s.create("a");
        a.transform().setPosition({0, 5, 0});
        a.addComponent<SphereCollider>().isTrigger = true;
        p = &a.addComponent<Phases>();
        a.addComponent<Animator>().controller = &marks;
        GameObject& b = s.create("b");
        // 30 units away, so nothing touches until Phases moves it.
        b.transform().setPosition({30, 5, 0});
        b.addComponent<SphereCollider>().isTrigger = true;
        p->mover = &b;
        GameObject& v = s.create("victim");
        v.addComponent<Victim>();
        p->victim = &v;
    });
    frame(); // no physics step yet (1/60 s < 0.02 s); b is moved onto a
    // Victim writes in the first frame too, as it does not look at the frame count.
    journal.clear();
    // Two frames make 0.033 s: enough for one step of 0.02 s, too little for a second, which needs
    // 0.04 s.
    frame(); // exactly one step
    // The missing "victim late" and "victim gui" matter as much as the order. The destroy comes
    // before the new scene is built, and both come after the last callback of the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"step", "trigger", "frame", "routine", "invoke", "anim", "late", "gui",
                                                 "destroy", "next create"}));
    // Contact callbacks read the step length as their frame time.
    EXPECT_FLOAT_EQ(p->triggerDelta, Time::fixedDeltaTime);
    // The step length was lent to the callbacks only; after the frame the delta is the frame's own
    // again.
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60.0f, 1e-6f);
}

// Runs each way on a fresh copy: let it live, take it out, check that one disable came and the
// counts stand still, then bring it back where that is possible.
TEST_F(RuntimeTest, EveryWayOutOfPlayDisablesOnceAndStopsTheCallbacks) {
    struct Way {
        const char* name;
        std::function<void(GameObject&)> leave;
        std::function<void(GameObject&)> back; // null: there is no way back
    } ways[] = {
        {"component disabled", [](GameObject& g) { g.getComponent<Counter>()->setEnabled(false); },
         [](GameObject& g) { g.getComponent<Counter>()->setEnabled(true); }},
        {"object deactivated", [](GameObject& g) { g.setActive(false); }, [](GameObject& g) { g.setActive(true); }},
        {"parent deactivated", [](GameObject& g) { g.transform().parent()->gameObject().setActive(false); },
         [](GameObject& g) { g.transform().parent()->gameObject().setActive(true); }},
        {"returned to the pool", [](GameObject& g) { Pool::get(counterTemplate)->giveBack(g); },
         [](GameObject&) { Pool::get(counterTemplate)->handOut({}, Quaternion::identity()); }},
        {"object destroyed", [](GameObject& g) { destroy(g); }, nullptr},
        {"component destroyed", [](GameObject& g) { destroy(*g.getComponent<Counter>()); }, nullptr},
    };
    loadScene([](Scene& s) { s.create("pool").addComponent<PoolManager>(); });
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        GameObject& holder = SceneManager::activeScene()->create("holder");
        Runtime::get().onHierarchyActiveChanged(holder); // live before the copy goes under it
        GameObject* g = Pool::get(counterTemplate)->handOut({}, Quaternion::identity());
        // Each copy hangs under the holder, though only the parent case makes use of it.
        g->transform().setParent(&holder.transform());
        Ref<GameObject> gref(g);
        Counter* c = g->getComponent<Counter>();
        // Some ways delete the component or the whole object, so c and g may be read later only
        // after these Refs have been tested.
        Ref<Counter> ref(c);
        // Three frames are 0.05 s, enough for at least two physics steps, so the step count below
        // cannot be zero.
        frames(3);
        ASSERT_EQ(c->enables, 1);
        int fr = c->frames, st = c->steps, la = c->lates;
        ASSERT_GT(fr, 0);
        ASSERT_GT(st, 0);

        disablesSeen = 0;
        w.leave(*g);
        // Checked before another frame runs: the disable must come inside the call that takes the
        // component out of play.
        EXPECT_EQ(disablesSeen, 1);
        frames(3);
        // Still one after the delayed deletion has had its turn, so destroying does not disable a
        // second time.
        EXPECT_EQ(disablesSeen, 1);
        if (ref) {
            EXPECT_EQ(c->frames, fr);
            EXPECT_EQ(c->steps, st);
            EXPECT_EQ(c->lates, la);
        }
        if (w.back) {
            w.back(*g);
            // For the pool this also shows that the same copy was handed out again, since a new
            // one would have its own counts.
            EXPECT_EQ(c->enables, 2);
            frame();
            // Exactly one more call: coming back must not enter the component in the frame pass
            // twice.
            EXPECT_EQ(c->frames, fr + 1);
        }
        if (gref) {
            // Destroyed rather than given back, so the next way starts from a new copy with its
            // counts at zero.
            g->transform().setParent(nullptr);
            destroy(*g);
        }
        destroy(holder);
        // Lets the destroys take effect before the next way builds its own holder.
        frame();
    }
}

TEST_F(RuntimeTest, APassCallsInTheOrderComponentsWereAddedWhicheverCameBackLater) {
    Caller* c[4] = {};
    loadScene([&](Scene& s) {
        // Created in the order A, B, C, D, which is the calling order the rest of the test
        // expects.
        for (int i = 0; i < 4; ++i) c[i] = &s.create(std::string(1, static_cast<char>('A' + i))).addComponent<Caller>();
    });
    frame();
    c[0]->setEnabled(false);
    c[3]->setEnabled(false);
    c[1]->setEnabled(false);
    c[1]->setEnabled(true); // back before A and D, still called in its own place
    journal.clear();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "C"}));

    // From C's call: A's place is behind the pass, D's ahead of it.
    c[2]->wakes = {c[0], c[3]};
    c[2]->cue = true;
    journal.clear();
    frame();
    // A is enabled too late for this pass and waits for the next frame, while D is still to come
    // and is called in the same one.
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "C", "D"}));
    journal.clear();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(RuntimeTest, FindByNameAndTagSeeOnlyActiveObjectsInLoadOrder) {
    GameObject *first = nullptr, *second = nullptr;
    loadScene([&](Scene& s) {
        // Both ships share name and tag, so only their order can decide which one a lookup
        // returns.
        first = &s.create("Ship");
        first->tag = "Player";
        second = &s.create("Ship");
        second->tag = "Player";
    });
    SceneManager::registerScene("FacilitiesExtra", [](Scene& s) {
        GameObject& g = s.create("DialogoEspecialSalvarRizo");
        g.tag = "Player";
    });
    auto op = SceneManager::loadSceneAsync("FacilitiesExtra", LoadSceneMode::Additive);
    // An asynchronous load needs frames to finish; the check below makes sure it did before the
    // lookups depend on it.
    frames(3);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(Runtime::get().findWithTag("Player"), first);
    EXPECT_EQ(Runtime::get().find("Ship"), first);
    std::vector<GameObject*> all;
    Runtime::get().findAllWithTag("Player", all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], second);
    EXPECT_EQ(all[2]->name, "DialogoEspecialSalvarRizo"); // later scenes after earlier ones

    // No frame runs between this and the lookups, so the change must count at once.
    first->setActive(false);
    EXPECT_EQ(Runtime::get().findWithTag("Player"), second);
    EXPECT_EQ(Runtime::get().find("Ship"), second);
    // The object is deleted only later, yet lookups must pass over it from this call on.
    destroy(*second);
    EXPECT_EQ(Runtime::get().findWithTag("Player")->name, "DialogoEspecialSalvarRizo");
    EXPECT_EQ(Runtime::get().find("Ship"), nullptr);
    EXPECT_EQ(Runtime::get().find("DialogoEspecialSalvar"), nullptr) << "names match exactly";
    // Changed while the object is inactive; the lookup after it returns must go by the new tag.
    first->tag = "Enemy"; // tags change at run time
    first->setActive(true);
    EXPECT_EQ(Runtime::get().findWithTag("Enemy"), first);
}

TEST_F(RuntimeTest, DelayedDestroysRunOnGameTime) {
    GameObject* g = nullptr;
    loadScene([&](Scene& s) {
        g = &s.create("beam");
        g->addComponent<BoxCollider>();
        g->addComponent<Counter>();
    });
    // Puts the clock at 1/60 s, so the two destroys below fall due at 0.097 s and 0.517 s.
    frame();
    Ref<GameObject> obj(g);
    Ref<BoxCollider> box(g->getComponent<BoxCollider>());
    destroy(*g->getComponent<BoxCollider>(), 0.08f);
    destroy(*g, 0.5f);
    frames(4); // 0.083 s
    EXPECT_TRUE(box);
    frame(); // 0.1 s
    EXPECT_FALSE(box);
    EXPECT_TRUE(obj);
    // The collider is gone from its owner as well, while the object and its other component stay.
    EXPECT_EQ(g->getComponent<BoxCollider>(), nullptr);
    EXPECT_NE(g->getComponent<Counter>(), nullptr);

    // The pause holds the clock of a pending destroy.
    Time::setTimeScale(0);
    // Two seconds of real frames, far past the due time, had the clock been running.
    frames(120);
    EXPECT_TRUE(obj);
    Time::setTimeScale(1);
    frames(24); // 0.5 s, the destroy is due at 0.517 s
    EXPECT_TRUE(obj);
    frame();
    EXPECT_FALSE(obj);
}

TEST_F(RuntimeTest, ALongFrameCatchesUpABoundedNumberOfSteps) {
    Counter* c = nullptr;
    loadScene([&](Scene& s) { c = &s.create("c").addComponent<Counter>(); });
    frame();
    int before = c->steps;
    Input::beginFrame();
    // Calls the loop directly to pass its own frame length. One second would hold 50 steps of 0.02
    // s, and the limit cuts that down.
    FrameLoop::tick(1.0f);
    EXPECT_EQ(c->steps - before, Time::maxStepsPerFrame);
    // What the long frame could not run is dropped, not caught up later.
    before = c->steps;
    frame();
    // One at most, because a leftover below 0.02 s plus a frame of 0.017 s stays under two steps.
    EXPECT_LE(c->steps - before, 1);
}

TEST_F(RuntimeTest, GameTimeRunsOnAcrossSceneLoads) {
    loadScene([](Scene& s) { s.create("first"); });
    frames(30);
    float t = Time::time();
    EXPECT_NEAR(t, 0.5f, 1e-4f);
    // Replacing the scene must neither set the clock back nor add to it; only the frame after it
    // does.
    loadScene([](Scene& s) { s.create("second"); });
    frame();
    EXPECT_NEAR(Time::time(), t + 1.0f / 60.0f, 1e-4f);
}
