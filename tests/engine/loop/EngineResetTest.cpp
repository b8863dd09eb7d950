/*
 * Checks that Engine::resetAll takes the engine back to its starting state between runs while its
 * setup stays. The first test disturbs scenes, routines, physics, time, input, screen, application
 * flags and log, resets once, and reads each of them back. The second looks at state with no
 * getter, the unused part of a physics step, by running one short frame on either side of a reset.
 */
#include "tests/support/EngineFixture.h"

namespace {
struct Busy : Component {
    int steps = 0;
    void onStart() override {
        startRoutine(wait());
        invokeRepeating("Tick", &Busy::Tick, 0.1f, 0.1f);
    }
    void onPhysicsStep() override { ++steps; }
    void Tick() {}
    // Long enough to be still waiting at the reset, so there is a live routine to drop.
    Routine wait() { co_await seconds(100); }
};
} // namespace

class EngineResetTest : public EngineFixture {};

TEST_F(EngineResetTest, LeavesNothingOfARunButItsConfiguration) {
    loadScene([](Scene& s) {
        GameObject& g = s.create("busy");
        g.addComponent<Busy>();
        g.addComponent<BoxCollider>();
        // Leaves a destroy pending at the reset, for an object that the reset itself removes.
        destroy(g, 50);
    }, "Busy");
    frames(3);
    // Makes sure there is something to clear. The repeating call is not counted as a routine.
    ASSERT_EQ(Runtime::get().routineCount(), 1u);
    // From here on each value is moved off its default, so one that the reset misses shows up
    // below.
    Time::setTimeScale(0.5f);
    Input::fingerDown(0, {10, 10});
    Input::multiTouchEnabled = false;
    Screen::setSize(960, 540);
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    PhysicsWorld::get().setLayerCollision(3, 4, false);
    Application::quitRequested = true;
    Application::focused = false;
    Log::warningOnce("seen once");

    Engine::resetAll();

    EXPECT_TRUE(SceneManager::loadedScenes().empty());
    EXPECT_EQ(SceneManager::activeScene(), nullptr);
    EXPECT_EQ(Runtime::get().componentCount(), 0u);
    EXPECT_EQ(Runtime::get().routineCount(), 0u);
    EXPECT_EQ(PhysicsWorld::get().colliderCount(), 0u);
    EXPECT_TRUE(PhysicsWorld::get().layersCollide(3, 4));
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::multiTouchEnabled);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(Application::quitRequested);
    EXPECT_TRUE(Application::focused);
    EXPECT_TRUE(Log::entries().empty());
    Log::warningOnce("seen once");
    // The log was emptied, so this one entry dates from after the reset; the memory of messages
    // already given must have been cleared too.
    EXPECT_EQ(Log::count("seen once"), 1u) << "a message reported before the reset is reported again";
    // Configuration stays: the scene can be loaded again, and saves still go to the scratch folder.
    EXPECT_TRUE(SceneManager::exists("Busy"));
    EXPECT_EQ(Application::persistentDataPath(), dataDir().string());
}

TEST_F(EngineResetTest, ForgetsThePartOfAPhysicsStepLeftOver) {
    Busy* busy = nullptr;
    loadScene([&](Scene& s) { busy = &s.create("busy").addComponent<Busy>(); });
    // 0.6 of a step is too short to run one, but two such frames make 1.2 steps if the remainder
    // is carried over.
    FrameLoop::tick(Time::fixedDeltaTime * 0.6f);
    ASSERT_EQ(busy->steps, 0);
    Engine::resetAll();
    // The reset removed the first component, so the pointer is taken again from the new scene.
    loadScene([&](Scene& s) { busy = &s.create("busy").addComponent<Busy>(); });
    FrameLoop::tick(Time::fixedDeltaTime * 0.6f);
    EXPECT_EQ(busy->steps, 0) << "two short frames either side of a reset made a step";
}
