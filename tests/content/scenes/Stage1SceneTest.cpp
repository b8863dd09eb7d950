// The first stage loaded as the game loads it: 600 frames of a fresh run with nobody touching anything.
#include "content/Content.h"
#include "content/scenes/Stage1Scene.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/GameController.h"
#include "game/player/PortraitPlayerController.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <vector>

class Stage1SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registerContent();
        SceneManager::loadScene(kStage1SceneName);
    }
};

TEST_F(Stage1SceneTest, TenSecondsInTheShipHasFlownInAndTheHudIsUp) {
    ASSERT_NE(SceneManager::findScene(kStage1SceneName), nullptr);
    frames(600);
    EXPECT_NEAR(GameController::contadorTiempoFase, 10.0f, 1e-3f);
    EXPECT_EQ(GameController::vidasActualesJugador, 3);
    EXPECT_FALSE(GameController::muerteJugador);

    std::vector<GameObject*> players;
    Runtime::get().findAllWithTag("Player", players);
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->activeInHierarchy());
    EXPECT_EQ(ship->tag, "Player");
    EXPECT_NE(std::find(players.begin(), players.end(), ship), players.end());

    ControlaLimiteJuego* limits = ControlaLimiteJuego::ofMainCamera();
    ASSERT_NE(limits, nullptr);
    EXPECT_NEAR(limits->limiteDer, 5.625f, 1e-4f);
    EXPECT_NEAR(limits->limiteSup, 9.5f, 1e-4f);
    Vector3 p = ship->transform().position();
    EXPECT_GT(p.x, limits->limiteIzq);
    EXPECT_LT(p.x, limits->limiteDer);
    EXPECT_GT(p.z, limits->limiteInf);
    EXPECT_LT(p.z, limits->limiteSup);
    EXPECT_FLOAT_EQ(p.y, 5.0f);
    auto* mover = ship->getComponent<PortraitPlayerController>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FALSE(mover->inicioDelJuego); // the entry flight is over

    GameObject* lives = Runtime::get().find("LivesText");
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->getComponent<Text>()->text, "x 3");
    GameObject* panel = nullptr;
    for (auto& g : SceneManager::findScene(kStage1SceneName)->objects())
        if (g->name == "OLDcanvasGameOver") panel = g.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Stage1SceneTest, HoldingRightTakesTheShipToTheRightEdge) {
    frames(240); // past the entry flight
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    Input::keyDown(Key::Right);
    frames(120);
    auto* mover = ship->getComponent<PortraitPlayerController>();
    EXPECT_NEAR(ship->transform().position().x, mover->xMax, 1e-4f);
    EXPECT_LT(mover->xMax, 5.625f); // the ship's half width is kept inside
}
