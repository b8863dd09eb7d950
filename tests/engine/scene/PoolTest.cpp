// The pool contract (hooks on the root, before caller writes; idempotent return) and scene loading.
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> journal;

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
struct ChildHook : Component {
    int handOuts = 0;
    void onHandOut() override { ++handOuts; }
};

const Template pooledTemplate{"PooledThing", [](GameObject& root) {
                                  root.transform().setLocalEulerAngles({0, 180, 0});
                                  root.addComponent<Pooled>();
                                  root.createChild("part").addComponent<ChildHook>();
                              }};
} // namespace

class PoolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
        loadScene([](Scene& s) { s.create("pool").addComponent<PoolManager>(); });
    }
};

TEST_F(PoolTest, HandOutActivatesRunsRootHooksBeforeTheCallerAndReuses) {
    ObjectPool* pool = Pool::get(pooledTemplate);
    ASSERT_NE(pool, nullptr);
    GameObject* a = pool->handOut({1, 5, 2}, Quaternion::identity());
    ASSERT_NE(a, nullptr);
    auto* p = a->getComponent<Pooled>();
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
    EXPECT_EQ(journal.back(), "return-active");

    GameObject* b = pool->handOut({0, 0, 0}, Quaternion::identity());
    EXPECT_EQ(a, b);
    EXPECT_EQ(p->handOuts, 2);
    EXPECT_EQ(pool->size(), 1);
}

TEST_F(PoolTest, TemplatePrototypeIsReadableWithoutInstantiating) {
    EXPECT_NEAR(pooledTemplate.eulerAngles().y, 180, 1e-3f);
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    for (GameObject* g : live) EXPECT_EQ(g->name.find("PooledThing"), std::string::npos);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PoolTest, WithoutAPoolManagerThereIsNoPool) {
    loadScene([](Scene& s) { s.create("nothing"); });
    EXPECT_FALSE(Pool::present());
    EXPECT_EQ(Pool::get(pooledTemplate), nullptr);
}

TEST_F(PoolTest, HandOutAsChildKeepsTheWorldPoseAndReturnDetaches) {
    GameObject& parent = *pooledTemplate.instantiate({3, 0, 0}, Quaternion::identity());
    ObjectPool* pool = Pool::get(pooledTemplate);
    GameObject* c = pool->handOut({4, 0, 0}, Quaternion::identity(), &parent.transform());
    EXPECT_EQ(c->transform().parent(), &parent.transform());
    EXPECT_NEAR(c->transform().position().x, 4, 1e-5f);
    pool->giveBack(*c);
    EXPECT_EQ(c->transform().parent(), nullptr);
}

class SceneLoadTest : public EngineFixture {};

TEST_F(SceneLoadTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::registerScene("Held", [](Scene& s) { s.create("heldObject"); });
    loadScene([](Scene& s) { s.create("current"); });
    auto op = SceneManager::loadSceneAsync("Held");
    op->allowSceneActivation = false;
    frames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Runtime::get().find("heldObject"), nullptr);
    EXPECT_NE(Runtime::get().find("current"), nullptr);
    op->allowSceneActivation = true;
    frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(Runtime::get().find("heldObject"), nullptr);
    EXPECT_EQ(Runtime::get().find("current"), nullptr);
}

TEST_F(SceneLoadTest, AdditiveLoadKeepsBothUntilUnload) {
    SceneManager::registerScene("Extra", [](Scene& s) { s.create("extraObject"); });
    loadScene([](Scene& s) { s.create("base"); });
    auto op = SceneManager::loadSceneAsync("Extra", LoadSceneMode::Additive);
    frames(3);
    ASSERT_TRUE(op->isDone());
    EXPECT_NE(Runtime::get().find("base"), nullptr);
    EXPECT_NE(Runtime::get().find("extraObject"), nullptr);
    SceneManager::unloadScene(SceneManager::findScene("Extra"));
    frame();
    EXPECT_EQ(Runtime::get().find("extraObject"), nullptr);
    EXPECT_NE(Runtime::get().find("base"), nullptr);
}

TEST_F(SceneLoadTest, SynchronousLoadSupersedesAHeldPreload) {
    SceneManager::registerScene("Preload", [](Scene& s) { s.create("preloaded"); });
    SceneManager::registerScene("Direct", [](Scene& s) { s.create("direct"); });
    loadScene([](Scene& s) { s.create("first"); });
    auto op = SceneManager::loadSceneAsync("Preload");
    op->allowSceneActivation = false;
    frames(3);
    SceneManager::loadScene("Direct");
    op->allowSceneActivation = true;
    frames(3);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(Runtime::get().find("direct"), nullptr);
    EXPECT_EQ(Runtime::get().find("preloaded"), nullptr);
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndNothingChanges) {
    loadScene([](Scene& s) { s.create("stay"); });
    SceneManager::loadScene("NoSuchScene");
    frame();
    EXPECT_NE(Runtime::get().find("stay"), nullptr);
    EXPECT_TRUE(Log::contains("Scene 'NoSuchScene' does not exist"));
}

namespace {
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
    for (GameObject* g : live)
        if (auto* s = g->getComponent<Sized>()) {
            built += s->built;
            created += s->created;
        }
    EXPECT_EQ(built, 2);
    EXPECT_EQ(created, 0);
    GameObject* g = pool->handOut({}, Quaternion::identity());
    auto* s = g->getComponentInChildren<Sized>();
    EXPECT_EQ(s->built, 1);
    EXPECT_EQ(s->created, 1);
}
