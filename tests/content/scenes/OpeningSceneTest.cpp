// The opening as the game loads it: the banner holds everything until its double tap, the squad gathers on its
// lines, and a tap or a double tap during a line cuts it short and leads on to stage 1, where the lines play.
#include "content/Content.h"
#include "content/scenes/OpeningScene.h"
#include "content/scenes/Stage1Scene.h"
#include "engine/presentation/Animator.h"
#include "game/core/GameController.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/FlowFixture.h"

#include <string>

class OpeningSceneTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        registerContent();
        SceneManager::loadScene(std::string(kOpeningSceneName));
    }
    void tap(int presses) {
        for (int i = 0; i < presses; ++i) {
            frame([] { Input::fingerDown(0, {540, 900}); });
            frame([] { Input::fingerUp(0); });
        }
        frames(30);
    }
    static DialogController* line(const char* id) {
        GameObject* g = Runtime::get().find((std::string("Dialogo") + id).c_str());
        return g ? g->getComponent<DialogController>() : nullptr;
    }
    static bool boxShown() {
        GameObject* box = Runtime::get().find("DialogHeroBox");
        return box && box->getComponent<Animator>()->getBool("muestraDialogo");
    }
};

TEST_F(OpeningSceneTest, TheBannerHoldsTheSceneUntilItsDoubleTapThenTheSquadGathersOnItsLines) {
    tap(2); // too early: the banner is still building up
    runSeconds(6);
    EXPECT_EQ(GameController::contadorTiempoFase, 0);
    ASSERT_TRUE(GameController::InstanciaMainPlayer);
    EXPECT_TRUE(GameController::InstanciaMainPlayer->nameContains("Cine_DOG"));
    ASSERT_NE(line("O-1"), nullptr);
    EXPECT_EQ(line("O-1")->contadorDialogo, 0);
    tap(2);
    runSeconds(28);
    EXPECT_GT(GameController::contadorTiempoFase, 20);
    for (const char* who : {"Cine_CAT(Clone)", "Cine_HAWK(Clone)", "Cine_RIZO(Clone)"}) {
        GameObject* g = Runtime::get().find(who);
        EXPECT_TRUE(g && g->activeInHierarchy()) << who;
    }
    EXPECT_TRUE(runUntilScene(std::string(kStage1SceneName), 60 * 20));
}

TEST_F(OpeningSceneTest, ATapOrADoubleTapMidLineCutsItShortAndStageOneStillSpeaks) {
    for (int presses : {1, 2}) {
        SCOPED_TRACE(presses);
        SceneManager::loadScene(std::string(kOpeningSceneName));
        runSeconds(4.2f);
        tap(2);
        runSeconds(2.1f); // the banner's withdrawal
        // O-2 falls due at 8 s of stage time; its box is up from 2 s on its own clock.
        while (GameController::contadorTiempoFase < 20 && line("O-2")->contadorDialogo < 2.5f) frame();
        ASSERT_EQ(MasterDialogController::dialogosActivo.get(), line("O-2"));
        ASSERT_TRUE(boxShown());
        tap(presses);
        EXPECT_FALSE(boxShown());
        for (const char* id : {"O-1", "O-2", "O-3", "O-4", "O-5"}) EXPECT_FALSE(line(id)->enabled()) << id;
        ASSERT_TRUE(runUntilScene(std::string(kStage1SceneName), 60 * 5));
        // Stage 1's opening line is due at 3 s and on screen from 5 s.
        runSeconds(6);
        ASSERT_NE(line("S1-01"), nullptr);
        EXPECT_EQ(MasterDialogController::dialogosActivo.get(), line("S1-01"));
        EXPECT_TRUE(boxShown());
    }
}
