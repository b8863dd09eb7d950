// The pool contract: hooks on the root before the caller writes, idempotent return, lookup without creating,
// destroyed copies never coming back, and released effects outliving their owner.
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
// Shared by all tests in the file and cleared in SetUp, because the comparisons below expect the
// complete list of entries.
std::vector<std::string> journal;

// Notes for each hook whether the object was active when it ran, and copies field at the hand-out
// to show whether the caller's write was visible by then.
struct Pooled : Component {
    int handOuts = 0, returns = 0;
    bool fieldAtHandOut = false;
    bool field = false;
    void onCreate() override { journal.push_back("create"); }
    void onHandOut() override {
        ++handOuts;
        fieldAtHandOut = field;
        journal.push_back(gameObject().activeInHierarchy() ? "handout-active" : "handout-inactive");
    }
    void onReturn() override {
        ++returns;
        journal.push_back(gameObject().activeInHierarchy() ? "return-active" : "return-inactive");
    }
};
// Sits on a child, where its count shows whether the pool's hand-out hook reaches below the root.
struct ChildHook : Component {
    int handOuts = 0;
    void onHandOut() override { ++handOuts; }
};

const Template pooledTemplate{"PooledThing", [](GameObject& root) {
                                  root.transform().setLocalEulerAngles({0, 180, 0});
                                  root.addComponent<Pooled>();
                                  root.createChild("part").addComponent<ChildHook>();
                              }};

// Journals the whole lifecycle; the health value in the start and hand-out entries dates them
// against the caller's writes.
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
    // Works from a finished list, since setParent() changes the very hierarchy being searched. It
    // can run from the return hook or be called directly on an owner that is already inactive.
    void release() {
        std::vector<Effect*> effects;
        gameObject().getComponentsInChildren<Effect>(effects, true);
        for (Effect* e : effects)
            if (&e->gameObject() != &gameObject()) e->transform().setParent(nullptr);
    }
    void onReturn() override { release(); }
};

const Template lifeTemplate{"FacilitiesLife", [](GameObject& root) { root.addComponent<Life>(); }};
// With the spark off the owner's origin, turning the owner moves it, so the world position after a
// release is a real check.
const Template ownerTemplate{"FacilitiesOwner", [](GameObject& root) {
                                 root.addComponent<Releaser>();
                                 GameObject& fx = root.createChild("spark");
                                 fx.transform().setLocalPosition({0, 0, 1});
                                 fx.addComponent<Effect>();
                             }};
} // namespace

class PoolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
        // Loaded after the base set-up; without a PoolManager in the scene Pool::get() returns
        // null.
        loadScene([](Scene& s) { s.create("pool").addComponent<PoolManager>(); });
    }
};

TEST_F(PoolTest, HandOutActivatesRunsRootHooksBeforeTheCallerAndReuses) {
    ObjectPool* pool = Pool::get(pooledTemplate);
    ASSERT_NE(pool, nullptr);
    GameObject* a = pool->handOut({1, 5, 2}, Quaternion::identity());
    ASSERT_NE(a, nullptr);
    auto* p = a->getComponent<Pooled>();
    // Set after handOut() has returned, so the hook has already run and fieldAtHandOut must still
    // be false.
    p->field = true;
    EXPECT_EQ(journal, (std::vector<std::string>{"create", "handout-active"}));
    EXPECT_FALSE(p->fieldAtHandOut);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_NE(a->name.find("PooledThing"), std::string::npos);
    EXPECT_EQ(a->transform().position(), (Vector3{1, 5, 2}));
    // Child hooks are the root's business.
    EXPECT_EQ(a->transform().child(0).gameObject().getComponent<ChildHook>()->handOuts, 0);

    pool->giveBack(*a);
    pool->giveBack(*a); // second return does nothing
    EXPECT_EQ(p->returns, 1);
    EXPECT_FALSE(a->activeSelf());
    // The hook saw an active object although the copy is inactive now: onReturn runs before the
    // deactivation and can still work on live children.
    EXPECT_EQ(journal.back(), "return-active");

    GameObject* b = pool->handOut({0, 0, 0}, Quaternion::identity());
    // The same object comes back with its components intact. handOuts goes on to 2 instead of
    // restarting, so state from an earlier use stays until a hook or the caller resets it.
    EXPECT_EQ(a, b);
    EXPECT_EQ(p->handOuts, 2);
    EXPECT_EQ(pool->size(), 1);
}

TEST_F(PoolTest, TemplatePrototypeIsReadableWithoutInstantiating) {
    EXPECT_NEAR(pooledTemplate.eulerAngles().y, 180, 1e-3f);
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    // Reading the angle above must not put an object of this name among the live ones.
    for (GameObject* g : live) EXPECT_EQ(g->name.find("PooledThing"), std::string::npos);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PoolTest, WithoutAPoolManagerThereIsNoPool) {
    // Replaces the fixture's scene and its PoolManager with it. Code that may run without a
    // manager has to check the result of Pool::get() for null.
    loadScene([](Scene& s) { s.create("nothing"); });
    EXPECT_FALSE(Pool::present());
    EXPECT_EQ(Pool::get(pooledTemplate), nullptr);
}

TEST_F(PoolTest, HandOutAsChildKeepsTheWorldPoseAndReturnDetaches) {
    // The parent comes straight from the template, not from the pool, so c is the pool's only copy
    // here.
    GameObject& parent = *pooledTemplate.instantiate({3, 0, 0}, Quaternion::identity());
    ObjectPool* pool = Pool::get(pooledTemplate);
    GameObject* c = pool->handOut({4, 0, 0}, Quaternion::identity(), &parent.transform());
    EXPECT_EQ(c->transform().parent(), &parent.transform());
    // The position given is in world space: under a parent at x = 3 the copy stays at 4, where a
    // local reading would give 3 + 4 = 7.
    EXPECT_NEAR(c->transform().position().x, 4, 1e-5f);
    pool->giveBack(*c);
    // An idle copy no longer hangs on the parent it was used under, so it doesn't share that
    // parent's fate.
    EXPECT_EQ(c->transform().parent(), nullptr);
}

namespace {
// Counts building and creation apart. It sits on a child, so the build hook has to reach the whole
// copy and not just the root.
struct Sized : Component {
    int built = 0, created = 0;
    void onBuilt() override { ++built; }
    void onCreate() override { ++created; }
};
const Template sizedTemplate{"SizedThing", [](GameObject& root) { root.createChild("inner").addComponent<Sized>(); }};
} // namespace

TEST_F(PoolTest, PrewarmedCopiesAreBuiltButNotCreatedUntilHandedOut) {
    ObjectPool* pool = Pool::get(sizedTemplate);
    pool->prewarm(2);
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    int built = 0, created = 0;
    // The idle copies are among the live objects though they are inactive. Two copies with one
    // inner object each give 2 built and 0 created.
    for (GameObject* g : live)
        if (auto* s = g->getComponent<Sized>()) {
            built += s->built;
            created += s->created;
        }
    EXPECT_EQ(built, 2);
    EXPECT_EQ(created, 0);
    GameObject* g = pool->handOut({}, Quaternion::identity());
    auto* s = g->getComponentInChildren<Sized>();
    // The hand-out adds the creation but doesn't build again, so work done in onBuilt is paid for
    // once, at the prewarm.
    EXPECT_EQ(s->built, 1);
    EXPECT_EQ(s->created, 1);
}

TEST_F(PoolTest, ExistingPoolLookupNeverCreatesOne) {
    PoolManager* pm = PoolManager::instance();
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(pm->find(lifeTemplate), nullptr);
    // The lookup before this line must not have made a pool; this call makes it, and later lookups
    // return the same address.
    ObjectPool& made = pm->get(lifeTemplate);
    EXPECT_EQ(pm->find(lifeTemplate), &made);
    EXPECT_EQ(&pm->get(lifeTemplate), &made);
    EXPECT_EQ(pm->find(ownerTemplate), nullptr);
}

TEST_F(PoolTest, AFreshCopyIsHandedOutBeforeItsFirstActivationAndSeesTheCallersWrites) {
    ObjectPool& pool = *Pool::get(lifeTemplate);
    GameObject* g = pool.handOut({}, Quaternion::identity());
    g->getComponent<Life>()->health = 7; // the caller fills its fields after the hand-out
    frame();
    // The first three entries come from inside handOut(), before health was set to 7; only the
    // start entry belongs to the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"create", "enable", "handout health 0", "start health 7"}));

    journal.clear();
    pool.giveBack(*g);
    g->getComponent<Life>()->health = 3;
    pool.handOut({}, Quaternion::identity());
    frame();
    // A reused copy is enabled again but neither created nor started again, so set-up needed for
    // each use belongs in onEnable or onHandOut.
    EXPECT_EQ(journal, (std::vector<std::string>{"return", "enable", "handout health 3"}));
}

TEST_F(PoolTest, ADestroyedCopyIsNeverHandedOutAgain) {
    ObjectPool& pool = *Pool::get(lifeTemplate);
    GameObject* a = pool.handOut({}, Quaternion::identity());
    pool.giveBack(*a);
    // Watches the object through its destruction, which the plain pointer can't report.
    Ref<GameObject> dead(a);
    destroy(*a); // e.g. its scene object went with a destroy-by-contact
    frame();
    GameObject* b = pool.handOut({}, Quaternion::identity());
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(dead);
    EXPECT_TRUE(b->activeInHierarchy());
    // The pool held one copy, lost it and made another; a size of 2 would mean the dead one was
    // still counted.
    EXPECT_EQ(pool.size(), 1);
}

TEST_F(PoolTest, ReleasedEffectsStayInPlayAfterTheirOwnerGoesBack) {
    struct Case {
        const char* name;
        bool deactivateFirst; // the owner is hidden first and its hook is called directly
    } cases[] = {{"return hook then deactivation", false}, {"deactivated, then the hook", true}};
    // Both orders must end alike: the owner hidden, and the spark active at the top level where it
    // was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectPool& pool = *Pool::get(ownerTemplate);
        GameObject* owner = pool.handOut({2, 5, 0}, Quaternion::euler(0, 180, 0));
        Effect* fx = owner->getComponentInChildren<Effect>();
        ASSERT_NE(fx, nullptr);
        frame();
        if (c.deactivateFirst) {
            owner->setActive(false);
            EXPECT_FALSE(fx->gameObject().activeInHierarchy());
            // The search has to include inactive objects here, because hiding the owner has
            // already hidden the spark.
            owner->getComponent<Releaser>()->release();
        } else {
            pool.giveBack(*owner);
        }
        EXPECT_FALSE(owner->activeInHierarchy());
        EXPECT_EQ(fx->transform().parent(), nullptr);
        EXPECT_TRUE(fx->gameObject().activeInHierarchy());
        Vector3 p = fx->transform().position(); // where it was, under a turned owner
        // A half turn about y sends the spark's offset (0, 0, 1) to (0, 0, -1); added to the
        // owner's (2, 5, 0) this gives x = 2 and z = -1.
        EXPECT_NEAR(p.x, 2, 1e-4f);
        EXPECT_NEAR(p.z, -1, 1e-4f);
        int before = fx->frames;
        frame();
        EXPECT_EQ(fx->frames, before + 1);
        // The second case draws from the same pool, so the freed spark and the owner without its
        // child are both destroyed first.
        destroy(fx->gameObject());
        destroy(*owner);
        frame();
    }
}
