// The final game over as the game loads it: the score at once, the farewell of the wingman the roll picks after
// three seconds with that wingman's own fly-by, and the fade back to the main menu.
#include "content/Content.h"
#include "content/scenes/GameOverScene.h"
#include "content/scenes/MainMenuScene.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/GameOverController.h"
#include "game/story/CinematicGameOverAllyMovement.h"
#include "game/story/DialogController.h"
#include "tests/support/FlowFixture.h"

#include <string>

class GameOverSceneTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        registerContent();
    }
    static GameObject* liveCopy(const std::string& name) {
        std::vector<GameObject*> all;
        Runtime::get().liveObjects(all);
        for (GameObject* g : all)
            if (g->activeInHierarchy() && g->name.find(name) != std::string::npos) return g;
        return nullptr;
    }
};

TEST_F(GameOverSceneTest, ScoreAtOnceThenThePickedWingmanSaysGoodbyeFliesByAndTheMenuFollows) {
    struct Pick {
        float roll;
        const char* ship;
        const char* other;
    } picks[] = {{10, "Cine_CAT_GO", "Cine_HAWK_GO"}, {50, "Cine_HAWK_GO", "Cine_RIZO_GO"},
                 {90, "Cine_RIZO_GO", "Cine_CAT_GO"}};
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.ship);
        GameController::puntuacionJugador = 4321;
        SceneManager::loadScene(std::string(kGameOverSceneName));
        frame();
        auto* over = Runtime::get().findObjectOfType<GameOverController>();
        ASSERT_NE(over, nullptr);
        over->randomDialogoGameOver = p.roll;
        EXPECT_EQ(Runtime::get().find("PuntuacionFinal")->getComponent<Text>()->text, "Final Score: 4321");
        runSeconds(2.9f);
        EXPECT_EQ(over->dialogoElegido()->contadorDialogo, 0);
        runSeconds(4);
        GameObject* ship = liveCopy(p.ship);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(liveCopy(p.other), nullptr);
        auto* mov = ship->getComponent<CinematicGameOverAllyMovement>();
        EXPECT_FALSE(mov->miraAderecha);
        EXPECT_LT(ship->transform().position().x, 10); // on screen, flying in from the right
        EXPECT_TRUE(runUntilScene(std::string(kMainMenuSceneName), 60 * 6));
    }
}
