// The loading scene: its look follows the destination, it loads the destination and lets it in once ready.
#include "tests/support/FlowFixture.h"

#include "engine/core/Time.h"

// Enters the loading scene once for each destination and checks the look it takes, then follows it
// through to that destination. The destination is a static name, so it has to be set before the
// scene loads. The other tests here use the same route to watch the load's progress and its
// failure.
TEST_F(FlowFixture, TheLoadingLookIsWhiteOnlyBeforeTheSecondStagesCutscene) {
    registerLoadingScene();
    struct Case {
        const char* destino;
        bool white;
    } cases[] = {{"QelPIntroScene2-FP", true}, {"QelPScene2-FP", false}, {"QelMainMenu", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destino);
        SceneManager::registerScene(c.destino, [](Scene& s) { s.create("Arrived"); });
        LoadingScreenManager::nombreFaseDestino = c.destino;
        // Arrives with time stopped, as from a paused game; the loading scene itself must set the
        // scale back to 1.
        Time::setTimeScale(0);
        SceneManager::loadScene("QelLoadingScreen");
        frame();
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        // Looked up again on each pass, since each load builds a new manager.
        auto* m = Runtime::get().findObjectOfType<LoadingScreenManager>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->whiteFade->activeSelf(), c.white);
        EXPECT_EQ(m->blackFade->activeSelf(), !c.white);
        EXPECT_EQ(m->currentScene, "QelLoadingScreen");
        EXPECT_TRUE(runUntilScene(c.destino, 10));
    }
}

TEST_F(FlowFixture, TheDestinationWaitsForItsHoldBeforeTakingOver) {
    registerLoadingScene();
    SceneManager::registerScene("LoadingTestNext", [](Scene& s) { s.create("Arrived"); });
    LoadingScreenManager::nombreFaseDestino = "LoadingTestNext";
    SceneManager::loadScene("QelLoadingScreen");
    frame();
    auto* m = Runtime::get().findObjectOfType<LoadingScreenManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->operation); // the routine waits a frame before it starts the load
    frame();
    ASSERT_TRUE(m->operation);
    EXPECT_FALSE(m->operation->allowSceneActivation);
    std::vector<float> progress;
    // The scene's name is tested before m is used again, because m belongs to the loading scene.
    // The cap of ten samples ends the loop if the load never gets in.
    while (activeName() == "QelLoadingScreen" && progress.size() < 10) {
        progress.push_back(m->operation->progress());
        frame();
    }
    EXPECT_EQ(activeName(), "LoadingTestNext");
    ASSERT_GE(progress.size(), 2u);
    // The last sample before the change: a load that is held back stops at 0.9.
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
}

TEST_F(FlowFixture, ALoadingSceneWithADestinationThisBuildLacksEndsTheRun) {
    registerLoadingScene();
    LoadingScreenManager::nombreFaseDestino = "";
    SceneManager::loadScene("QelLoadingScreen");
    frames(3);
    EXPECT_TRUE(Application::quitRequested);
    EXPECT_TRUE(Log::contains("Scene change: '' is not in this build; the run ends here"));
}
