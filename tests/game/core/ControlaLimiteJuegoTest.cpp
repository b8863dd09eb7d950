// The camera's play-area rectangle.
#include "game/core/ControlaLimiteJuego.h"

#include "game/core/PauseMenuController.h"
#include "tests/game/core/StageFixture.h"

// Checks the camera's play-area limits right after the scene is built, after the screen changes
// size, and once no main camera is left. The fixture loads a stage camera that already carries the
// component, and the tests call frame() where the limits get a chance to be computed again.
class ControlaLimiteJuegoTest : public GameFixture {
protected:
    ControlaLimiteJuego* limits = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        loadScene([&](Scene& s) { limits = addStageCamera(s).getComponent<ControlaLimiteJuego>(); });
    }
};

TEST_F(ControlaLimiteJuegoTest, StageCameraGivesThePortraitPlayArea) {
    // Computed on creation already, before anything reads it.
    EXPECT_NEAR(limits->limiteDer, 5.625f, 1e-4f);
    EXPECT_NEAR(limits->limiteIzq, -5.625f, 1e-4f);
    EXPECT_FLOAT_EQ(limits->CentroPantalla, 0);
    EXPECT_NEAR(limits->screenBounds.y, 20.0f, 1e-4f);
    EXPECT_NEAR(limits->taraBoundsY, 10.5f, 1e-4f);
    EXPECT_NEAR(limits->limiteSup, 9.5f, 1e-4f);
    EXPECT_NEAR(limits->limiteInf, -9.5f, 1e-4f);
}

TEST_F(ControlaLimiteJuegoTest, FollowsTheScreenEachFrameExceptWhilePaused) {
    frame();
    // The view is 10 units high on either side of the centre, so the right limit becomes 10 * 1080
    // / 2160 = 5.0 instead of 5.625, while limiteSup stays at 9.5.
    Screen::setSize(1080, 2160); // a taller phone: same height in world units, narrower field
    PauseMenuController::pauseMenuEnabled = true;
    frame();
    EXPECT_NEAR(limits->limiteDer, 5.625f, 1e-4f);
    PauseMenuController::pauseMenuEnabled = false;
    frame();
    EXPECT_NEAR(limits->limiteDer, 5.0f, 1e-4f);
    EXPECT_NEAR(limits->limiteSup, 9.5f, 1e-4f);
}

TEST_F(ControlaLimiteJuegoTest, WithoutAMainCameraTheLimitsStayAndItIsReported) {
    Camera::main()->gameObject().tag = "Untagged";
    frame();
    EXPECT_NEAR(limits->limiteDer, 5.625f, 1e-4f);
    EXPECT_TRUE(Log::contains("ControlaLimiteJuego: no main camera; play-area limits unchanged"));
}
