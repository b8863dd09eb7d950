// The fade: in from black when the scene starts, holding the pause menu off meanwhile; out to black on request,
// where the lives at that moment pick the destination and the preloaded loading scene takes over.
#include "tests/support/FlowFixture.h"

#include "engine/ui/ImmediateGui.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"

// Measures the fade in frames, at 60 a second, and reads its outcome from the overlay's alpha, the
// active scene's name, the log and the quit flag. load() builds a fresh scene, with destinations
// that SetUp registered beforehand. A test then lets the fade in finish, calls
// FinDeLJuegoActivado() for the fade out and runs frames until the loading scene takes over or the
// run ends. The life count is static, so it is set directly and outlives a reload.
class FadeSceneTest : public FlowFixture {
protected:
    Kit kit;
    PauseMenuController* pause = nullptr;

    void load(bool withPause = false) {
        loadScene([this, withPause](Scene& s) {
            kit = addFade(s);
            if (withPause) {
                pause = &s.create("Pause").addComponent<PauseMenuController>();
                kit.fade->scriptMenuPause = pause;
            }
            kit.fade->escenaAlMorir = "FadeTestRetry";
            kit.fade->escenaMuerteDefinitiva = "FadeTestOver";
        });
    }
    void SetUp() override {
        FlowFixture::SetUp();
        registerLoadingScene();
        SceneManager::registerScene("FadeTestRetry", [](Scene& s) { s.create("Retry"); });
        SceneManager::registerScene("FadeTestOver", [](Scene& s) { s.create("Over"); });
    }
    // Frames from the request until the loading scene is active.
    int framesToLoading() {
        // Needs a finished fade in. The count includes the frame on which the scene changes, and
        // the -1 of a timeout lies outside both ranges the speed test accepts, so a stuck fade
        // fails there.
        kit.fade->FinDeLJuegoActivado();
        for (int n = 1; n <= 200; ++n) {
            frame();
            if (activeName() == "QelLoadingScreen") return n;
        }
        return -1;
    }
};

TEST_F(FadeSceneTest, TheSceneFadesInOverFiftyFramesWithThePauseMenuHeldOff) {
    load(true);
    EXPECT_FLOAT_EQ(kit.overlay->alpha, 1.0f);
    EXPECT_FALSE(pause->enabled());
    // Half of the fifty frames, at 0.02 of alpha each, leaves 1 - 25 * 0.02 = 0.5.
    frames(25);
    EXPECT_NEAR(kit.overlay->alpha, 0.5f, 1e-4f);
    EXPECT_FALSE(pause->enabled());
    // 52 frames in all, two past the end of the fade, by which time the pause menu must be back
    // on.
    frames(27);
    EXPECT_FLOAT_EQ(kit.overlay->alpha, 0.0f);
    EXPECT_TRUE(pause->enabled());
    kit.fade->FinDeLJuegoActivado();
    frame();
    EXPECT_FALSE(pause->enabled()); // and off again for the fade out
}

TEST_F(FadeSceneTest, TheLivesAtTheBlackMomentPickTheDestination) {
    // The middle rows change the lives after the request: 1 then 0 must end at "FadeTestOver", 0
    // then 1 at "FadeTestRetry". A choice made at the request would fail both.
    struct Case {
        int livesAtRequest, livesAtBlack;
        const char* want;
    } cases[] = {{2, 2, "FadeTestRetry"}, {1, 0, "FadeTestOver"}, {0, 1, "FadeTestRetry"}, {0, 0, "FadeTestOver"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        GameController::vidasActualesJugador = c.livesAtRequest;
        load();
        frames(60);
        kit.fade->FinDeLJuegoActivado();
        frames(20); // part-way to black
        // rfind from position 0 matches only at the start of the name, so this asks whether the
        // test's own scene is still active.
        EXPECT_EQ(activeName().rfind("TestScene", 0), 0u);
        GameController::vidasActualesJugador = c.livesAtBlack;
        ASSERT_TRUE(runUntilScene("QelLoadingScreen", 60));
        EXPECT_EQ(LoadingScreenManager::nombreFaseDestino, c.want);
        EXPECT_TRUE(runUntilScene(c.want, 10));
    }
}

TEST_F(FadeSceneTest, DoubleSpeedHalvesTheFadeOut) {
    load();
    frames(60);
    const int normal = framesToLoading();
    load();
    frames(60);
    kit.fade->doblevelocidad = true;
    const int fast = framesToLoading();
    EXPECT_NEAR(normal, 47, 2);
    EXPECT_NEAR(fast, 24, 2);
}

TEST_F(FadeSceneTest, WithoutAWaitingLoadingSceneTheScreenStaysBlackAndSaysWhy) {
    loadScene([this](Scene& s) {
        kit = addFade(s);
        kit.fade->scriptCambioEscenaLoading = {};
        // Both destinations are the same registered scene, so neither the lives nor a missing
        // destination can cause the result.
        kit.fade->escenaAlMorir = kit.fade->escenaMuerteDefinitiva = "FadeTestRetry";
    });
    frames(60);
    kit.fade->FinDeLJuegoActivado();
    frames(120);
    EXPECT_GT(kit.overlay->alpha, 0.9f);
    EXPECT_GT(kit.fade->alpha, 0.9f);
    EXPECT_EQ(activeName().rfind("TestScene", 0), 0u);
    EXPECT_FALSE(Application::quitRequested);
    EXPECT_EQ(Log::count("FadeOverlay: no loading scene is waiting, so the screen stays black"), 1u);
}

TEST_F(FadeSceneTest, ADestinationThisBuildLacksEndsTheRunAtBlack) {
    load();
    kit.fade->escenaAlMorir = "FadeTestNowhere";
    frames(60);
    kit.fade->FinDeLJuegoActivado();
    // Black takes about 47 frames: 40 fall short of it, and the next 20 pass it.
    frames(40);
    EXPECT_FALSE(Application::quitRequested);
    frames(20);
    EXPECT_TRUE(Application::quitRequested);
    frames(20);
    // Still one message after 20 more frames at black, so the failure is not reported again each
    // frame.
    EXPECT_EQ(Log::count("Scene change: 'FadeTestNowhere' is not in this build; the run ends here"), 1u);
    EXPECT_EQ(activeName().rfind("TestScene", 0), 0u); // the loading scene never took over
}

TEST_F(FadeSceneTest, ASetTextureIsDrawnOverTheScreenAtTheFadesAlpha) {
    load();
    frame();
    EXPECT_TRUE(ImmediateGui::quads().empty());
    kit.fade->fadeOutTexture = {0, 0, 0, 1};
    frame();
    ASSERT_EQ(ImmediateGui::quads().size(), 1u);
    const ImmediateGui::Quad& q = ImmediateGui::quads().front();
    EXPECT_EQ(q.depth, -1000);
    // The quad's alpha is one step of 0.8 / 60, about 0.013, below the overlay's; the tolerance is
    // far smaller than that step, so equal alphas would fail.
    EXPECT_NEAR(q.color.a, kit.overlay->alpha - 0.8f / 60.0f, 1e-3f);
}
