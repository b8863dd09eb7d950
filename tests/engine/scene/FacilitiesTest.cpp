// Pool, template and scene duties the game relies on: lookup without creating, the order a fresh copy lives
// through, destroyed copies never coming back, released effects outliving their owner, readable prototypes,
// destruction callbacks at unload, and event lists.
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Callback record shared by the whole file. It outlives each fixture, so SetUp clears it; entries
// left from an earlier test would break the exact comparisons.
std::vector<std::string> journal;

// Writes each lifecycle callback to the journal. Start and hand-out also record health as it is at
// that moment, which tells whether a caller's write came before or after the hook.
struct Life : Component {
    int health = 0;
    void onCreate() override { journal.push_back("create"); }
    void onEnable() override { journal.push_back("enable"); }
    void onStart() override { journal.push_back("start health " + std::to_string(health)); }
    void onHandOut() override { journal.push_back("handout health " + std::to_string(health)); }
    void onReturn() override { journal.push_back("return"); }
    void onDestroy() override { journal.push_back("destroy"); }
};

// Counts its frames, as a released effect running out its lifetime does.
struct Effect : Component {
    int frames = 0;
    void onFrame() override { ++frames; }
};

// The owner's return hook lets its effects go to the top level.
struct Releaser : Component {
    // Collects the effects before reparenting them, so the child list isn't changed while it is
    // being walked. An Effect on the owner itself is left where it is.
    void release() {
        std::vector<Effect*> effects;
        // The true argument lets the search reach inactive effects, which they are when the owner
        // was hidden before release() runs.
        gameObject().getComponentsInChildren<Effect>(effects, true);
        for (Effect* e : effects)
            if (&e->gameObject() != &gameObject()) e->transform().setParent(nullptr);
    }
    void onReturn() override { release(); }
};

const Template lifeTemplate{"FacilitiesLife", [](GameObject& root) { root.addComponent<Life>(); }};
// The spark sits one unit along the owner's local z, so its world position depends on the owner's
// rotation and a release that lost the world pose would show.
const Template ownerTemplate{"FacilitiesOwner", [](GameObject& root) {
                                 root.addComponent<Releaser>();
                                 GameObject& fx = root.createChild("spark");
                                 fx.transform().setLocalPosition({0, 0, 1});
                                 fx.addComponent<Effect>();
                             }};
// The pose, tag and box values are read back from the prototype; Life would leave journal entries
// if building that prototype ran a callback.
const Template beamTemplate{"FacilitiesBeam", [](GameObject& root) {
                                root.tag = "EnemyShoot";
                                root.transform().setPosition({0, 4.5f, 0});
                                root.transform().setEulerAngles({0, 90, 0});
                                auto& box = root.addComponent<BoxCollider>();
                                box.size = {0.5f, 1, 8};
                                box.isTrigger = true;
                                root.addComponent<Life>();
                            }};
} // namespace

class SceneFacilitiesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
        // The tests dereference Pool::get() directly, so a scene with a PoolManager has to be
        // loaded before they run.
        loadScene([](Scene& s) { s.create("pool").addComponent<PoolManager>(); });
    }
};

TEST_F(SceneFacilitiesTest, ExistingPoolLookupNeverCreatesOne) {
    PoolManager* pm = PoolManager::instance();
    ASSERT_NE(pm, nullptr);
    // find() gives null until get() has made the pool; from then on both return the same object.
    EXPECT_EQ(pm->find(lifeTemplate), nullptr);
    ObjectPool& made = pm->get(lifeTemplate);
    EXPECT_EQ(pm->find(lifeTemplate), &made);
    EXPECT_EQ(&pm->get(lifeTemplate), &made);
    // Making the pool of one template leaves the others without one.
    EXPECT_EQ(pm->find(ownerTemplate), nullptr);
}

TEST_F(SceneFacilitiesTest, AFreshCopyIsHandedOutBeforeItsFirstActivationAndSeesTheCallersWrites) {
    ObjectPool& pool = *Pool::get(lifeTemplate);
    GameObject* g = pool.handOut({}, Quaternion::identity());
    // The hand-out hook has already run inside handOut() and saw 0. onStart waits for the next
    // frame and so sees 7.
    g->getComponent<Life>()->health = 7; // the caller fills its fields after the hand-out
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"create", "enable", "handout health 0", "start health 7"}));

    // Second trip of the same copy: create and start don't repeat, and the 3 written while it lies
    // in the pool is still there when the hook runs.
    journal.clear();
    pool.giveBack(*g);
    g->getComponent<Life>()->health = 3;
    pool.handOut({}, Quaternion::identity());
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"return", "enable", "handout health 3"}));
}

TEST_F(SceneFacilitiesTest, ADestroyedCopyIsNeverHandedOutAgain) {
    ObjectPool& pool = *Pool::get(lifeTemplate);
    GameObject* a = pool.handOut({}, Quaternion::identity());
    pool.giveBack(*a);
    // The raw pointer can't tell that its object is gone, but the Ref tests false after the
    // destruction.
    Ref<GameObject> dead(a);
    destroy(*a); // e.g. its scene object went with a destroy-by-contact
    frame();
    GameObject* b = pool.handOut({}, Quaternion::identity());
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(dead);
    EXPECT_TRUE(b->activeInHierarchy());
    // One copy made, destroyed and replaced leaves a size of 1, not 2: the dead copy no longer
    // counts.
    EXPECT_EQ(pool.size(), 1);
}

TEST_F(SceneFacilitiesTest, ReleasedEffectsStayInPlayAfterTheirOwnerGoesBack) {
    struct Case {
        const char* name;
        bool deactivateFirst; // the owner is hidden first and its hook is called directly
    } cases[] = {{"return hook then deactivation", false}, {"deactivated, then the hook", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectPool& pool = *Pool::get(ownerTemplate);
        GameObject* owner = pool.handOut({2, 5, 0}, Quaternion::euler(0, 180, 0));
        Effect* fx = owner->getComponentInChildren<Effect>();
        ASSERT_NE(fx, nullptr);
        frame();
        if (c.deactivateFirst) {
            // Hiding the owner hides the spark with it. Once release() moves the spark to the top
            // level, its own active flag decides again.
            owner->setActive(false);
            EXPECT_FALSE(fx->gameObject().activeInHierarchy());
            owner->getComponent<Releaser>()->release();
        } else {
            pool.giveBack(*owner);
        }
        EXPECT_FALSE(owner->activeInHierarchy());
        EXPECT_EQ(fx->transform().parent(), nullptr);
        EXPECT_TRUE(fx->gameObject().activeInHierarchy());
        Vector3 p = fx->transform().position(); // where it was, under a turned owner
        // The owner stands at (2, 5, 0) turned 180 degrees about y, which maps the local offset
        // (0, 0, 1) to (0, 0, -1); the spark is therefore at x = 2, z = -1.
        EXPECT_NEAR(p.x, 2, 1e-4f);
        EXPECT_NEAR(p.z, -1, 1e-4f);
        int before = fx->frames;
        frame();
        // The exact count catches both an effect that stopped and one that is updated twice in a
        // frame.
        EXPECT_EQ(fx->frames, before + 1);
        // The spark is no longer a child, so destroying the owner wouldn't take it along; both go,
        // and the next case starts with a fresh copy.
        destroy(fx->gameObject());
        destroy(*owner);
        frame();
    }
}

TEST_F(SceneFacilitiesTest, PrototypeIsReadableAndCopiesTakeItsNameAndPose) {
    // Pose, tag and collider of the template, without a live copy or a single callback.
    EXPECT_FLOAT_EQ(beamTemplate.position().y, 4.5f);
    EXPECT_NEAR(beamTemplate.eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(beamTemplate.tag(), "EnemyShoot");
    auto* box = beamTemplate.prototype().getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size.z, 8);
    EXPECT_FALSE(beamTemplate.prototype().activeInHierarchy());
    EXPECT_TRUE(journal.empty());
    // The prototype carries this tag, yet the search of the running game misses it. After
    // instantiate() the same call returns the copy.
    EXPECT_EQ(Runtime::get().findWithTag("EnemyShoot"), nullptr);

    // Instantiated as a child, a copy keeps the world pose it was given.
    GameObject& parent = SceneManager::activeScene()->create("turret");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    Runtime::get().onHierarchyActiveChanged(parent);
    // The pose is in world space even with a parent. Read as local, the yaw would come out as 90 +
    // 45 = 135 degrees instead of 45, and x would lie near the turret's 10 instead of at 1.
    GameObject* copy = beamTemplate.instantiate({1, 5, 2}, Quaternion::euler(0, 45, 0), &parent.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->name.find("FacilitiesBeam"), std::string::npos);
    EXPECT_EQ(copy->transform().parent(), &parent.transform());
    Vector3 p = copy->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.z, 2, 1e-4f);
    EXPECT_NEAR(copy->transform().eulerAngles().y, 45, 1e-3f);
    // No frame has run since the call, so "start" is absent: creation and enabling happen inside
    // instantiate().
    EXPECT_EQ(journal, (std::vector<std::string>{"create", "enable"})) << "created at once";
    EXPECT_EQ(Runtime::get().findWithTag("EnemyShoot"), copy);
}

TEST_F(SceneFacilitiesTest, UnloadDestroysWithCallbacksOnlyForWhatWasCreated) {
    SceneManager::registerScene("FacilitiesExtra", [](Scene& s) {
        s.create("live").addComponent<Life>();
        // This object stays inactive from load to unload, so its Life gets no onCreate and the
        // single "destroy" counted below has to come from the other object.
        GameObject& hidden = s.create("hidden");
        hidden.setActive(false);
        hidden.addComponent<Life>();
    });
    auto op = SceneManager::loadSceneAsync("FacilitiesExtra", LoadSceneMode::Additive);
    frames(3);
    ASSERT_TRUE(op->isDone());
    Ref<GameObject> live(Runtime::get().find("live"));
    ASSERT_TRUE(live);
    journal.clear();
    // The checks follow without a frame between, so the callbacks and the destruction must both be
    // finished when unloadScene() returns.
    SceneManager::unloadScene(SceneManager::findScene("FacilitiesExtra"));
    EXPECT_FALSE(live);
    // The live object's components hear their end; the never-activated one never began, so it hears nothing.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy"), 1);
    // The first scene's object survives, as only the additive scene was unloaded.
    EXPECT_NE(Runtime::get().find("pool"), nullptr);
}

TEST(EventListTest, FiresInOrderAndSkipsEmptyEntries) {
    std::vector<int> calls;
    EventList none;
    fire(none);
    // The outer entries push 1 and 3 around a null one, so the result {1, 3} proves the order and
    // the skip together.
    EventList list{[&] { calls.push_back(1); }, nullptr, [&] { calls.push_back(3); }};
    fire(list);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}
