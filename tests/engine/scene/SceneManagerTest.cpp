// Scene loading: held asynchronous loads, additive loads and unloads, unknown names.
#include "tests/support/Allocations.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Loads and unloads scenes by name and checks the outcome by looking their objects up in the
// runtime. Apart from the deliberately unknown name, a scene is registered with a builder before
// it is asked for, and frames are stepped so that asynchronous loads can progress. Life components
// write to a journal shared by the whole file, so a test that reads it clears it first. The last
// test measures the allocations made when an object built switched off is turned on.
std::vector<std::string> journal;

struct Life : Component {
    void onCreate() override { journal.push_back("create"); }
    void onDestroy() override { journal.push_back("destroy"); }
};
} // namespace

class SceneManagerTest : public EngineFixture {};

TEST_F(SceneManagerTest, UnloadDestroysWithCallbacksOnlyForWhatWasCreated) {
    loadScene([](Scene& s) { s.create("pool").addComponent<PoolManager>(); });
    SceneManager::registerScene("FacilitiesExtra", [](Scene& s) {
        s.create("live").addComponent<Life>();
        GameObject& hidden = s.create("hidden");
        // Must come before Life is added: the component then joins an inactive object and its
        // onCreate does not run.
        hidden.setActive(false);
        hidden.addComponent<Life>();
    });
    auto op = SceneManager::loadSceneAsync("FacilitiesExtra", LoadSceneMode::Additive);
    frames(3);
    ASSERT_TRUE(op->isDone());
    // The Ref is tested again after the unload, when it must read as empty; a raw pointer could
    // not show that its object is gone.
    Ref<GameObject> live(Runtime::get().find("live"));
    ASSERT_TRUE(live);
    journal.clear();
    // No frame runs between this and the checks, so the unload has to destroy its objects at once.
    SceneManager::unloadScene(SceneManager::findScene("FacilitiesExtra"));
    EXPECT_FALSE(live);
    // The live object's components hear their end; the never-activated one never began, so it hears nothing.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy"), 1);
    EXPECT_NE(Runtime::get().find("pool"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::registerScene("Held", [](Scene& s) { s.create("heldObject"); });
    loadScene([](Scene& s) { s.create("current"); });
    // No mode is given, so this load replaces the current scene: "current" survives while the load
    // is held and is gone once it activates.
    auto op = SceneManager::loadSceneAsync("Held");
    // Set before the first frame runs, so the load has no chance to activate early.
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

TEST_F(SceneManagerTest, AdditiveLoadKeepsBothUntilUnload) {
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

TEST_F(SceneManagerTest, SynchronousLoadSupersedesAHeldPreload) {
    SceneManager::registerScene("Preload", [](Scene& s) { s.create("preloaded"); });
    SceneManager::registerScene("Direct", [](Scene& s) { s.create("direct"); });
    loadScene([](Scene& s) { s.create("first"); });
    auto op = SceneManager::loadSceneAsync("Preload");
    op->allowSceneActivation = false;
    frames(3);
    SceneManager::loadScene("Direct");
    // Permission that arrives after the direct load must not revive the preload, so the operation
    // stays unfinished for good.
    op->allowSceneActivation = true;
    frames(3);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(Runtime::get().find("direct"), nullptr);
    EXPECT_EQ(Runtime::get().find("preloaded"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndNothingChanges) {
    loadScene([](Scene& s) { s.create("stay"); });
    SceneManager::loadScene("NoSuchScene");
    frame();
    EXPECT_NE(Runtime::get().find("stay"), nullptr);
    EXPECT_TRUE(Log::contains("Scene 'NoSuchScene' does not exist"));
}

// What a scene builds is sized at the load, as a template's copies are: an object kept switched off until late in
// play lights up without allocating.
TEST_F(SceneManagerTest, ObjectsBuiltOffAreSizedAtTheLoad) {
    struct Sized : Component {
        int builds = 0, creates = 0;
        void onBuilt() override { ++builds; }
        void onCreate() override { ++creates; }
    };
    // Filled in by the builder, which captures them by reference.
    GameObject* off = nullptr;
    Sized* sized = nullptr;
    ParticleSystem* ps = nullptr;
    loadScene([&](Scene& s) {
        off = &s.create("off");
        off->setActive(false);
        sized = &off->addComponent<Sized>();
        ps = &off->createChild("fire").addComponent<ParticleSystem>();
        ps->maxParticles = 200;
        // With a rate of 0 the burst is the only source: 200 particles at once, exactly filling
        // maxParticles.
        ps->emission.rateOverTime = 0;
        ps->burstCount = 200;
        ps->playOnEnable = true;
    });
    frame();
    EXPECT_EQ(sized->builds, 1);
    EXPECT_EQ(sized->creates, 0);
    // Room for the whole burst exists before activation, which is why lighting up needs no growth.
    EXPECT_GE(ps->particles().capacity(), 200u);
    // Only the switch-on is measured, and the 200 particles must be there right after it, without
    // a frame.
    const long long allocations = allocationsDuring([&] { off->setActive(true); });
    EXPECT_EQ(ps->particleCount(), 200);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(sized->builds, 1);
}
