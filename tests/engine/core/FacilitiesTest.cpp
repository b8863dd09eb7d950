// Runtime facilities the game leans on: the whole frame order, every way a component stops, handle liveness
// across slot reuse, lookups and their inactive flag, delayed destroys, bounded catch-up, rotation helpers,
// colour fades that end, repeat's range and the data directory.
#include "tests/support/EngineFixture.h"

#include "engine/presentation/AnimatorBuilder.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {
// Probes the engine with small components that write down or count the callbacks they receive. The
// tests build a scene, advance it frame by frame and compare the record with the expected order or
// number. The journal and the disable counter live outside the components, so they can still be
// read after an object is deleted. The rotation, blend and path tests at the end call their
// helpers directly and need no scene.
std::vector<std::string> journal;

void expectVec(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Writes one word per phase of the second frame it lives through.
struct Phases : Component {
    Ref<GameObject> mover, victim;
    int frameNo = 0;
    // Starts at a value no frame time can have, so a trigger that never fires cannot pass for one
    // that did.
    float triggerDelta = -1;
    bool on() const { return Time::frameCount() == 2; }
    void note(const char* w) {
        if (on()) journal.push_back(w);
    }
    // Waits before it writes, so each word comes from a resumption in a later frame and not from
    // the start of the routine.
    Routine everyFrame() {
        for (;;) {
            co_await nextFrame();
            note("routine");
        }
    }
    void Once() { note("invoke"); }
    void onStart() override {
        startRoutine(everyFrame(), "everyFrame");
        // The delay of 0.01 s is shorter than a 1/60 s frame, so a call booked in the first frame
        // falls due in the second, the one being recorded.
        invoke("Once", &Phases::Once, 0.01f);
    }
    void onPhysicsStep() override { note("step"); }
    void onTriggerEnter(Collider&) override {
        note("trigger");
        triggerDelta = Time::deltaTime();
    }
    void onFrame() override {
        ++frameNo;
        // Done in the first frame, before any physics step has run, so the contact is found by the
        // step of the second frame.
        if (frameNo == 1 && mover) mover->transform().setPosition({0, 5, 0});
        if (on()) {
            journal.push_back("frame");
            // Both requests are made in the middle of the frame but carried out at its end: the
            // journal shows the destruction and then the new scene's creation after the GUI phase.
            if (victim) destroy(*victim);
            SceneManager::loadScene("FacilitiesNext", LoadSceneMode::Additive);
        }
    }
    void onAnimationEvent(std::string_view) override { note("anim"); }
    void onLateFrame() override { note("late"); }
    void onGUI() override { note("gui"); }
};

// Writes without a frame check. Its late and GUI words must be missing from the recorded frame,
// which shows that a destroyed object stops getting callbacks before it is deleted.
struct Victim : Component {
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

struct Marker : Component {
    std::string id;
    explicit Marker(std::string i = "") : id(std::move(i)) {}
};

const Template counterTemplate{"FacilitiesCounter", [](GameObject& root) { root.addComponent<Counter>(); }};
} // namespace

class CoreFacilitiesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The journal is shared by the whole file, so words left by an earlier test would spoil
        // the comparison.
        journal.clear();
    }
};

TEST_F(CoreFacilitiesTest, OneFrameRunsEveryPhaseInItsPlace) {
    // Static because the animator keeps a pointer to it. The event at 0.02 in a 1 s state lies
    // beyond one frame (0.0167 s) and before two (0.0333 s), so it fires in the second frame.
    static const AnimatorController marks = AnimatorBuilder("FacilitiesMarks").state("Run", 1.0f).event(0.02f, "Mark").build();
    SceneManager::registerScene("FacilitiesNext", [](Scene& s) { s.create("next").addComponent<Newcomer>(); });
    Phases* p = nullptr;
    loadScene([&](Scene& s) {
        GameObject& a = s.create("a");
        a.transform().setPosition({0, 5, 0});
        a.addComponent<SphereCollider>().isTrigger = true;
        p = &a.addComponent<Phases>();
        a.addComponent<Animator>().controller = &marks;
        GameObject& b = s.create("b");
        b.transform().setPosition({30, 5, 0});
        b.addComponent<SphereCollider>().isTrigger = true;
        p->mover = &b;
        GameObject& v = s.create("victim");
        v.addComponent<Victim>();
        p->victim = &v;
    });
    frame(); // no physics step yet (1/60 s < 0.02 s); b is moved onto a
    // Drops the words the victim wrote in the first frame, when it was still in play.
    journal.clear();
    frame(); // exactly one step
    // Two frames make 0.0333 s, which holds one step of 0.02 s and leaves 0.0133 s over. Comparing
    // the whole list also catches extra words, such as those of the victim.
    EXPECT_EQ(journal, (std::vector<std::string>{"step", "trigger", "frame", "routine", "invoke", "anim", "late", "gui",
                                                 "destroy", "next create"}));
    // Contact callbacks read the step length as their frame time.
    EXPECT_FLOAT_EQ(p->triggerDelta, Time::fixedDeltaTime);
    // The step length applies only inside the physics phase; afterwards the frame's own time is
    // back.
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60.0f, 1e-6f);
}

TEST_F(CoreFacilitiesTest, EveryWayOutOfPlayDisablesOnceAndStopsTheCallbacks) {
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
    // The pools need their manager in the scene before the first copy is asked for.
    loadScene([](Scene& s) { s.create("pool").addComponent<PoolManager>(); });
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        GameObject& holder = SceneManager::activeScene()->create("holder");
        Runtime::get().onHierarchyActiveChanged(holder); // live before the copy goes under it
        GameObject* g = Pool::get(counterTemplate)->handOut({}, Quaternion::identity());
        g->transform().setParent(&holder.transform());
        // Some ways out delete the object or just the component. The handles tell afterwards
        // whether the raw pointers g and c may still be used.
        Ref<GameObject> gref(g);
        Counter* c = g->getComponent<Counter>();
        Ref<Counter> ref(c);
        frames(3);
        // The exact count holds in every round because the copy is destroyed at the end of each
        // one, so the next round gets a fresh copy with its counters at zero.
        ASSERT_EQ(c->enables, 1);
        int fr = c->frames, st = c->steps, la = c->lates;
        ASSERT_GT(fr, 0);
        // Three frames are 0.05 s, enough for at least two steps of 0.02 s. Without this,
        // unchanged counters later on would prove nothing.
        ASSERT_GT(st, 0);

        // The clean-up of the round before disables a component too, so the count has to restart
        // here.
        disablesSeen = 0;
        w.leave(*g);
        // Read before another frame runs: the disable callback has to come within the leaving call
        // itself, even for a destroy whose deletion waits for the end of the frame.
        EXPECT_EQ(disablesSeen, 1);
        frames(3);
        EXPECT_EQ(disablesSeen, 1);
        if (ref) {
            EXPECT_EQ(c->frames, fr);
            EXPECT_EQ(c->steps, st);
            EXPECT_EQ(c->lates, la);
        }
        if (w.back) {
            w.back(*g);
            // The counters are read through the old pointer, so in the pool's case this also
            // requires the pool to hand out the same copy it was just given.
            EXPECT_EQ(c->enables, 2);
            frame();
            // Exactly one more: nothing is made up for the frames spent out of play.
            EXPECT_EQ(c->frames, fr + 1);
        }
        if (gref) {
            g->transform().setParent(nullptr);
            destroy(*g);
        }
        destroy(holder);
        frame();
    }
}

TEST_F(CoreFacilitiesTest, HandlesStayDeadWhenTheirSlotIsReused) {
    Scene* scene = &loadScene([](Scene& s) { s.create("keep"); });
    GameObject* g = &scene->create("doomed");
    Ref<GameObject> before(g);
    Ref<Marker> comp(g->addComponent<Marker>("m"));
    struct Grabber : Component {
        Ref<GameObject> target, grabbed;
        void onFrame() override {
            if (GameObject* t = target.get()) {
                destroy(*t);
                // A handle taken after the destroy call, within the same frame, from a pointer still in hand.
                grabbed = Ref<GameObject>(t);
            }
        }
    };
    frame();
    Grabber& grab = scene->create("grabber").addComponent<Grabber>();
    Ref<GameObject> grabberRef(&grab.gameObject());
    // Set before the grabber's first frame, because its callback acts as soon as the target handle
    // resolves.
    grab.target = before;
    frame(); // grabber joins
    frame(); // destroys `doomed`; deleted at frame end
    EXPECT_FALSE(before);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(before.empty()); // set once, now dead: not the same as never set
    EXPECT_TRUE(Ref<GameObject>().empty());
    // New objects may take the freed slots; none of the old handles may wake up on them.
    std::vector<GameObject*> fresh;
    // Sixty-four new objects make it likely that the freed slot is taken again. A handle that knew
    // only its slot would then point to a stranger.
    for (int i = 0; i < 64; ++i) fresh.push_back(&scene->create("fresh" + std::to_string(i)));
    frame();
    EXPECT_FALSE(before);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(grabberRef->getComponent<Grabber>()->grabbed) << "handle taken between destroy and deletion";
    // A lookup by name has to forget the object as well.
    EXPECT_EQ(Runtime::get().find("doomed"), nullptr);
}

TEST_F(CoreFacilitiesTest, SearchesGoDepthFirstAndSeeInactiveOnlyWhenAsked) {
    GameObject *root = nullptr, *a = nullptr, *a1 = nullptr, *b = nullptr;
    loadScene([&](Scene& s) {
        root = &s.create("root");
        a = &root->createChild("a");
        a1 = &a->createChild("a1");
        b = &root->createChild("b");
        a1->addComponent<Marker>("a1");
        b->addComponent<Marker>("b");
    });
    frame();
    // a's subtree comes before its later sibling.
    EXPECT_EQ(root->getComponentInChildren<Marker>()->id, "a1");
    EXPECT_EQ(a1->getComponentInParent<Marker>()->id, "a1"); // self counts
    // Added above a1 to show that the upward search stops at the nearest match, and to give the
    // cases below a parent and child in the same inactive branch.
    a->addComponent<Marker>("a");
    EXPECT_EQ(a1->getComponentInParent<Marker>()->id, "a1");
    EXPECT_EQ(b->transform().childCount(), 0);
    EXPECT_EQ(&root->transform().child(1).gameObject(), b);

    a->setActive(false);
    struct Case {
        const char* name;
        GameObject* from;
        bool includeInactive;
        const char* first; // nullptr: none
        size_t all;
    } cases[] = {
        {"active root skips the inactive branch", root, false, "b", 1},
        {"active root with the flag sees it", root, true, "a", 3},
        {"inactive branch itself without the flag", a, false, nullptr, 0},
        {"inactive branch with the flag", a, true, "a", 2},
    };
    // With the flag, root finds a, a1 and b, with a first because a parent comes before its
    // children. Without it only b is left, since a1 is inactive through its parent though its own
    // switch is still on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marker* m = c.from->getComponentInChildren<Marker>(c.includeInactive);
        if (c.first) {
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->id, c.first);
        } else {
            EXPECT_EQ(m, nullptr);
        }
        std::vector<Marker*> all;
        c.from->getComponentsInChildren<Marker>(all, c.includeInactive);
        EXPECT_EQ(all.size(), c.all);
    }
    // The ancestor walk ignores activity: pooled roots are looked up from inactive children too.
    EXPECT_EQ(a1->getComponentInParent<Marker>()->id, "a1");
    destroy(*a1->getComponent<Marker>());
    // No frame has run since the destroy: the component is out of lookups at once, and the search
    // goes on to the inactive parent.
    EXPECT_EQ(a1->getComponentInParent<Marker>()->id, "a");
}

TEST_F(CoreFacilitiesTest, FindByNameAndTagSeeOnlyActiveObjectsInLoadOrder) {
    GameObject *first = nullptr, *second = nullptr;
    loadScene([&](Scene& s) {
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
    // The asynchronous load needs frames to make progress; the next line makes sure that it is
    // done before the searches depend on it.
    frames(3);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(Runtime::get().findWithTag("Player"), first);
    EXPECT_EQ(Runtime::get().find("Ship"), first);
    std::vector<GameObject*> all;
    Runtime::get().findAllWithTag("Player", all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], second);
    EXPECT_EQ(all[2]->name, "DialogoEspecialSalvarRizo"); // later scenes after earlier ones

    first->setActive(false);
    // No frame runs between the change and the search, so the switch must take effect immediately.
    // The same holds for the destroy below, which hides its object before it is deleted.
    EXPECT_EQ(Runtime::get().findWithTag("Player"), second);
    EXPECT_EQ(Runtime::get().find("Ship"), second);
    destroy(*second);
    EXPECT_EQ(Runtime::get().findWithTag("Player")->name, "DialogoEspecialSalvarRizo");
    EXPECT_EQ(Runtime::get().find("Ship"), nullptr);
    EXPECT_EQ(Runtime::get().find("DialogoEspecialSalvar"), nullptr) << "names match exactly";
    first->tag = "Enemy"; // tags change at run time
    first->setActive(true);
    // Found under a tag set long after creation, so the search must follow the current tag and not
    // the one the object was loaded with.
    EXPECT_EQ(Runtime::get().findWithTag("Enemy"), first);
}

TEST_F(CoreFacilitiesTest, DelayedDestroysRunOnGameTime) {
    GameObject* g = nullptr;
    loadScene([&](Scene& s) {
        g = &s.create("beam");
        g->addComponent<BoxCollider>();
        g->addComponent<Counter>();
    });
    frame();
    Ref<GameObject> obj(g);
    Ref<BoxCollider> box(g->getComponent<BoxCollider>());
    // One frame has run, so the clock stands at 0.0167 s. The collider is due at 0.0967 s, between
    // the fourth frame from here (0.0833 s) and the fifth (0.1 s).
    destroy(*g->getComponent<BoxCollider>(), 0.08f);
    destroy(*g, 0.5f);
    frames(4); // 0.083 s
    EXPECT_TRUE(box);
    frame(); // 0.1 s
    EXPECT_FALSE(box);
    EXPECT_TRUE(obj);
    EXPECT_EQ(g->getComponent<BoxCollider>(), nullptr);
    EXPECT_NE(g->getComponent<Counter>(), nullptr);

    // The pause holds the clock of a pending destroy.
    Time::setTimeScale(0);
    // Two seconds of frames, four times the delay, yet game time stands still and the object must
    // survive.
    frames(120);
    EXPECT_TRUE(obj);
    Time::setTimeScale(1);
    frames(24); // 0.5 s, the destroy is due at 0.517 s
    EXPECT_TRUE(obj);
    frame();
    EXPECT_FALSE(obj);
}

TEST_F(CoreFacilitiesTest, ALongFrameCatchesUpABoundedNumberOfSteps) {
    Counter* c = nullptr;
    loadScene([&](Scene& s) { c = &s.create("c").addComponent<Counter>(); });
    frame();
    int before = c->steps;
    // Ticks the loop by hand to get a frame of a full second. At 0.02 s a step that would be 50
    // steps, and the limit has to cut it short.
    Input::beginFrame();
    FrameLoop::tick(1.0f);
    EXPECT_EQ(c->steps - before, Time::maxStepsPerFrame);
    // What the long frame could not run is dropped, not caught up later.
    before = c->steps;
    frame();
    // A normal frame of 0.0167 s has room for one step at most; any more would be backlog from the
    // long frame.
    EXPECT_LE(c->steps - before, 1);
}

TEST_F(CoreFacilitiesTest, GameTimeRunsOnAcrossSceneLoads) {
    loadScene([](Scene& s) { s.create("first"); });
    frames(30);
    float t = Time::time();
    EXPECT_NEAR(t, 0.5f, 1e-4f);
    loadScene([](Scene& s) { s.create("second"); });
    frame();
    // The time was read before the load, so a difference of just one frame shows that loading
    // neither resets the clock nor adds to it.
    EXPECT_NEAR(Time::time(), t + 1.0f / 60.0f, 1e-4f);
}

TEST(RotationHelpers, YawAndRollWrittenAsAnglesReadBackAsWritten) {
    // Ships hold (0, yaw, roll) and rewrite it from what they read back, every frame.
    const float yaws[] = {0, 90, 180, 270, 12.5f};
    const float rolls[] = {-89, -65, -30.25f, -1, 0, 1, 30.25f, 65, 89};
    for (float yaw : yaws)
        for (float roll : rolls) {
            SCOPED_TRACE(testing::Message() << "yaw " << yaw << " roll " << roll);
            Vector3 e = Quaternion::euler(0, yaw, roll).eulerAngles();
            EXPECT_NEAR(e.x, 0, 1e-3f);
            EXPECT_NEAR(e.y, yaw, 1e-3f);
            // Angles are read back in the range from 0 to 360, so a roll of -65 returns as 295.
            // Code that compares rolls has to allow for that.
            EXPECT_NEAR(e.z, roll < 0 ? roll + 360 : roll, 1e-3f);
            // Written back, the same angles come out again: no drift across frames.
            Vector3 again = Quaternion::euler(e).eulerAngles();
            EXPECT_NEAR(again.y, e.y, 1e-3f);
            EXPECT_NEAR(again.z, e.z, 1e-3f);
        }
}

TEST_F(CoreFacilitiesTest, WorldAxesLookRotationsAndBlends) {
    GameObject* g = nullptr;
    loadScene([&](Scene& s) { g = &s.create("rock"); });
    // About world x then world y: up goes to +z, then to +x. In own space the second turn would keep it on +z.
    struct Turn {
        Space space;
        Vector3 up, forward;
    } turns[] = {{Space::World, {1, 0, 0}, {0, -1, 0}}, {Space::Self, {0, 0, 1}, {1, 0, 0}}};
    for (const Turn& c : turns) {
        SCOPED_TRACE(c.space == Space::World ? "world" : "self");
        // Both turns use the same object, so the second must not start from the result of the
        // first.
        g->transform().setRotation(Quaternion::identity());
        g->transform().rotate(Vector3::right(), 90, c.space);
        g->transform().rotate(Vector3::up(), 90, c.space);
        expectVec(g->transform().up(), c.up);
        // The first turn points forward to -y. That lies on the world's y axis, so the world turn
        // leaves it there, while the turn about its own up axis swings it to +x.
        expectVec(g->transform().forward(), c.forward);
    }

    // A look rotation turned into angles with its yaw zeroed keeps pitch and roll.
    struct Case {
        Vector3 dir;
        float pitch;
    } cases[] = {{{0, -1, 1}, 45}, {{3, -3, 0}, 45}, {{0, 1, 1}, 315}, {{0, 0, -1}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y << "," << c.dir.z);
        Vector3 e = Quaternion::lookRotation(c.dir).eulerAngles();
        // Pitch is positive downwards: (3,-3,0) drops 3 over a distance of 3 and gives 45, while
        // (0,1,1) climbs and reads 315. Without its yaw the direction lies in the y-z plane, hence
        // x near 0. Looking straight back must come out as yaw alone, with no pitch or roll.
        e.y = 0;
        Vector3 f = Quaternion::euler(e) * Vector3::forward();
        EXPECT_NEAR(f.x, 0, 1e-4f);
        EXPECT_NEAR(e.x, c.pitch, 1e-3f);
        EXPECT_NEAR(e.z, 0, 1e-3f);
    }

    // Blends between rotations stay normalised and take the short way.
    Quaternion a = Quaternion::euler(0, 10, 0), b = Quaternion::euler(0, 350, 0);
    // From 10 to 350 degrees the short way is 20 degrees through 0. Half of it ends at 0 and a
    // quarter at 5; the long way round would have its middle at 180.
    EXPECT_NEAR(Quaternion::nlerp(a, b, 0.5f).eulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(Quaternion::slerp(a, b, 0.25f).eulerAngles().y, 5, 1e-3f);
    EXPECT_NEAR(Quaternion::angle(a, b), 20, 1e-2f);
    EXPECT_EQ(Quaternion::nlerp(a, b, 7), Quaternion::nlerp(a, b, 1)) << "factor clamped";
}

TEST(BlendHelpers, VectorAndColourBlendsClampAndFadesEnd) {
    expectVec(Vector3::lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6});
    expectVec(Vector3::lerp({0, 0, 0}, {2, 4, 6}, -1), {0, 0, 0});
    Color c = Color::lerp(Color::red(), Color::white(), 2);
    EXPECT_EQ(c, Color::white());

    // A hit tint fading back by repeated blends ends with the tolerant equality, in a bounded time.
    Color tint = Color::red();
    int frames = 0;
    // Each pass takes away 4/60 of the remaining gap, so 93.3% of it stays and an exact match is
    // no sensible end. About a hundred passes bring it down to 0.001. The cap keeps a blend that
    // stalls from hanging the test.
    while (!Color::approximately(tint, Color::white()) && frames < 10000) {
        tint = Color::lerp(tint, Color::white(), 1.0f / 60.0f * 4);
        ++frames;
    }
    EXPECT_LT(frames, 10000);
    // Sets a bound on the tolerance: colours 0.001 apart in two channels must still count as
    // different, or fades would end visibly early.
    EXPECT_FALSE(Color::approximately(Color{1, 0.999f, 0.999f, 1}, Color::white()));
}

TEST(BlendHelpers, RepeatStaysBelowItsLength) {
    // The hard input is -1e-8: adding the length 1 to it rounds to exactly 1 in a float, which is
    // outside the range. Whole multiples of the length have to give 0 and not the length.
    const float inputs[] = {0.0f, 1.0f, 2.0f, 0.25f, 3.75f, -0.25f, -1e-8f, -1.0f, 1e6f + 0.5f};
    for (float t : inputs) {
        float r = Mathf::repeat(t, 1.0f);
        EXPECT_GE(r, 0.0f) << t;
        EXPECT_LT(r, 1.0f) << t;
    }
    EXPECT_FLOAT_EQ(Mathf::repeat(370, 360), 10);
    // Negative values wrap upwards: -0.25 + 1 = 0.75, where a plain remainder would stay negative.
    EXPECT_FLOAT_EQ(Mathf::repeat(-0.25f, 1), 0.75f);
}

TEST(ApplicationData, DataDirectoryComesFromTheEnvironmentUnlessOverridden) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The text is saved before the loop overwrites the variables, because getenv returns pointers
    // into an environment that is about to change.
    std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    struct Case {
        const char* xdg; // nullptr: unset
        const char* home;
        const char* override_;
        const char* expect;
    } cases[] = {
        {"/x/data", "/home/p", nullptr, "/x/data/qel"},
        {"", "/home/p", nullptr, "/home/p/.local/share/qel"},
        {nullptr, "/home/p", nullptr, "/home/p/.local/share/qel"},
        {"/x/data", "/home/p", "/tmp/saves/", "/tmp/saves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        // A null entry needs its own branch: setenv takes a string, and only unsetenv can make the
        // variable absent.
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
        else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        Application::setPersistentDataPath(c.override_ ? c.override_ : "");
        // The first case shows the order of preference: with both variables set, the XDG directory
        // wins over the home directory.
        EXPECT_EQ(Application::persistentDataPath(), c.expect);
    }
    // The environment belongs to the whole process, so a changed value would carry over into tests
    // that run later.
    if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
    Application::setPersistentDataPath("");
}
