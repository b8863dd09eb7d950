// Callback order: creation of a whole load before any first activation, enable transitions, deferred destroy.
#include "tests/support/EngineFixture.h"


#include <string>
#include <vector>

namespace {
// Test components write each callback they receive into this shared list as "id:event", and the
// tests compare the whole list or the positions of two entries. Scenes are built inside the load
// callback, so what is recorded shows how the runtime orders creation, enabling, first activation,
// steps, frames and destruction. The list outlives each test, so the fixture empties it before
// every one. Per-step and per-frame entries are off unless a test asks for them, which keeps exact
// comparisons short.
std::vector<std::string> journal;

class Probe : public Component {
public:
    // The execution order is set in the constructor, so it is in place before any callback can be
    // sorted by it.
    explicit Probe(std::string n, int order = 0) : id(std::move(n)) { setExecutionOrder(order); }
    std::string id;
    void onCreate() override { journal.push_back(id + ":create"); }
    void onEnable() override { journal.push_back(id + ":enable"); }
    void onStart() override { journal.push_back(id + ":start"); }
    void onPhysicsStep() override { if (logSteps) journal.push_back(id + ":step"); }
    void onFrame() override { if (logFrames) journal.push_back(id + ":frame"); }
    void onDisable() override { journal.push_back(id + ":disable"); }
    void onDestroy() override { journal.push_back(id + ":destroy"); }
    bool logFrames = false;
    bool logSteps = false;
};

// Spawns another object during its first activation.
const Template spawnedTemplate{"LifecycleSpawned", [](GameObject& root) { root.addComponent<Probe>("spawned"); }};

class Spawner : public Component {
public:
    // An order of -10 makes this start before a Probe with the default order of 0, so the spawned
    // object appears while other components are still waiting to start.
    Spawner() { setExecutionOrder(-10); }
    void onStart() override {
        journal.push_back("spawner:start");
        spawnedTemplate.instantiate({}, {});
    }
};

// Gives the position of the first match, or -1 if the event never happened. As -1 is smaller than
// any real position, a "less than" check needs its left side known to be present, which is why
// some tests assert that first.
int indexOf(const std::string& s) {
    for (size_t i = 0; i < journal.size(); ++i)
        if (journal[i] == s) return static_cast<int>(i);
    return -1;
}
} // namespace

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
};

TEST_F(LifecycleTest, EveryCreationOfALoadRunsBeforeAnyFirstActivation) {
    loadScene([](Scene& s) {
        s.create("a").addComponent<Probe>("a");
        s.create("b").addComponent<Probe>("b");
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "b:create", "a:enable", "b:enable"}));
    frame();
    // Four entries from the load plus one start for each of the two probes.
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_GT(indexOf("a:start"), indexOf("b:create"));
}

TEST_F(LifecycleTest, FirstActivationPrecedesTheFirstPhysicsStepAndFrame) {
    Probe* p = nullptr;
    loadScene([&](Scene& s) {
        p = &s.create("a").addComponent<Probe>("a");
        p->logFrames = p->logSteps = true;
    });
    // Two frames make at least one physics step (0.02 s steps, 1/60 s frames).
    frames(2);
    // With start known to be 0 or more, the two comparisons below also fail if the step or the
    // frame was never recorded, since those would be -1.
    int start = indexOf("a:start");
    ASSERT_GE(start, 0);
    EXPECT_LT(start, indexOf("a:step"));
    EXPECT_LT(start, indexOf("a:frame"));
}

TEST_F(LifecycleTest, ObjectsSpawnedInAFirstActivationStartBeforeLaterComponents) {
    loadScene([](Scene& s) {
        // The late object is created first in the scene, so creation order alone would start it
        // before the spawner.
        s.create("late").addComponent<Probe>("late");
        s.create("spawner").addComponent<Spawner>();
    });
    frame();
    int spawner = indexOf("spawner:start"), spawned = indexOf("spawned:start"), late = indexOf("late:start");
    ASSERT_GE(spawned, 0);
    EXPECT_LT(spawner, spawned);
    EXPECT_LT(spawned, late);
}

// Activates a waiting object while it is being created, as a story script places its boss.
class Placer : public Component {
public:
    Ref<GameObject> waiting;
    void onCreate() override {
        // Switching the object on from inside a creation callback is the case under test: it
        // happens while the load is still creating other objects.
        if (GameObject* g = waiting.get()) g->setActive(true);
    }
};

TEST_F(LifecycleTest, AnObjectActivatedDuringCreationStillStartsAfterEarlierExecutionOrders) {
    loadScene([](Scene& s) {
        GameObject& boss = s.create("boss");
        // Switched off before its component is added, so that nothing but the placer can bring it
        // to life.
        boss.setActive(false);
        boss.addComponent<Probe>("boss");
        s.create("placer").addComponent<Placer>().waiting = &boss;
        // Created last but with the lowest order, -100, so it can start before the boss only if
        // the order is respected and the early activation does not start the boss on the spot.
        s.create("stage").addComponent<Probe>("stage", -100);
    });
    frame();
    int stage = indexOf("stage:start"), boss = indexOf("boss:start");
    ASSERT_GE(boss, 0);
    EXPECT_LT(stage, boss);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivationOnly) {
    GameObject* g = nullptr;
    loadScene([&](Scene& s) {
        g = &s.create("off");
        g->setActive(false);
        g->addComponent<Probe>("off");
    });
    frame();
    EXPECT_TRUE(journal.empty());
    g->setActive(true);
    // Creation and enabling happen inside setActive itself; the start is absent here and comes
    // with the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"off:create", "off:enable"}));
    frame();
    g->setActive(false);
    g->setActive(true);
    frame();
    // The second activation adds only a disable and an enable: creation and start happen once in
    // an object's life.
    EXPECT_EQ(journal, (std::vector<std::string>{"off:create", "off:enable", "off:start", "off:disable", "off:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButStartsOnlyOnceEnabled) {
    Probe* p = nullptr;
    loadScene([&](Scene& s) {
        p = &s.create("a").addComponent<Probe>("a");
        // Only the component is disabled and its object stays active, so it is still created with
        // the load, but it is neither enabled nor started.
        p->setEnabled(false);
    });
    frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create"}));
    p->setEnabled(true);
    p->setEnabled(true); // writing true again fires nothing more
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "a:start"}));
}

TEST_F(LifecycleTest, DestroyIsVisibleAtOnceAndCallbacksRunAtFrameEnd) {
    GameObject* g = nullptr;
    loadScene([&](Scene& s) {
        g = &s.create("a");
        g->addComponent<Probe>("a");
        g->createChild("child").addComponent<Probe>("child");
    });
    frame();
    // These references are used to see the destruction from outside; the raw pointer must not be
    // used once the object is gone.
    Ref<GameObject> ref(g);
    Ref<Probe> probe(g->getComponent<Probe>());
    struct Killer : Component {
        Ref<GameObject> victim;
        bool sawAlive = true;
        void onFrame() override {
            // The reference turns false after the destroy, so later frames do not ask for it
            // again.
            if (victim) {
                Runtime::get().destroy(*victim);
                // Read in the same callback, straight after the request, to show that the
                // reference is already empty before the frame ends.
                sawAlive = static_cast<bool>(victim);
            }
        }
    };
    // An object made at run time joins before the next phase.
    GameObject& host = SceneManager::activeScene()->create("host");
    Killer* k = &host.addComponent<Killer>();
    k->victim = ref;
    // Dropping the creation and start entries leaves only what the destruction causes.
    journal.clear();
    frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(k->sawAlive);
    EXPECT_NE(indexOf("a:destroy"), -1);
    // The child was never destroyed by name; it goes with its parent.
    EXPECT_NE(indexOf("child:destroy"), -1);
    EXPECT_LT(indexOf("a:disable"), indexOf("a:destroy"));
}

TEST_F(LifecycleTest, ExecutionOrderRunsLowerFirst) {
    Probe *a = nullptr, *b = nullptr;
    loadScene([&](Scene& s) {
        // The object made first gets the higher order, so creation order and execution order
        // disagree and only the latter can pass.
        a = &s.create("a").addComponent<Probe>("a", 5);
        b = &s.create("b").addComponent<Probe>("b", -5);
        a->logFrames = b->logFrames = true;
    });
    frame();
    EXPECT_LT(indexOf("b:create"), indexOf("a:create"));
    EXPECT_LT(indexOf("b:start"), indexOf("a:start"));
    EXPECT_LT(indexOf("b:frame"), indexOf("a:frame"));
}

namespace {
struct ClassWide {
    static inline int score = 0;
};
} // namespace

TEST_F(LifecycleTest, SingleLoadDestroysThePreviousSceneButKeepsClassWideValues) {
    loadScene([](Scene& s) { s.create("old").addComponent<Probe>("old"); });
    frame();
    GameObject* old = Runtime::get().find("old");
    ASSERT_NE(old, nullptr);
    // Held across the load to show that the old scene's object is really gone, and not merely
    // missing from a search.
    Ref<GameObject> ref(old);
    ClassWide::score = 123;
    loadScene([](Scene& s) { s.create("new"); });
    EXPECT_EQ(ClassWide::score, 123);
    EXPECT_FALSE(ref);
    EXPECT_NE(indexOf("old:destroy"), -1);
    EXPECT_NE(Runtime::get().find("new"), nullptr);
}
