// The snake stage loaded as the game loads it: the rolled camera's field, the ship flown in facing right, every
// screen canvas turned to read upright, and the snakes whole through their turns.
#include "content/Content.h"
#include "content/scenes/Stage2Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/GameController.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <vector>

class Stage2SceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerContent();
        SceneManager::loadScene(kStage2SceneName);
    }
    static int parts(const char* name) {
        std::vector<GameObject*> all;
        Runtime::get().liveObjects(all);
        int n = 0;
        for (GameObject* g : all) n += g->name == name ? 1 : 0;
        return n;
    }
};

TEST_F(Stage2SceneTest, TheShipFliesInFacingRightAcrossTheRolledFieldWithTheHudTurned) {
    frames(600);
    const Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->rolledToLandscape());
    ControlaLimiteJuego* limits = ControlaLimiteJuego::ofMainCamera();
    ASSERT_NE(limits, nullptr);
    EXPECT_NEAR(limits->limiteDer, 10.0f, 1e-3f);

    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    EXPECT_GT(ship->transform().position().x, 0);
    EXPECT_FLOAT_EQ(ship->transform().position().y, 0);
    EXPECT_NEAR(ship->transform().eulerAngles().y, 270, 1e-3f);
    ASSERT_TRUE(LandscapePlayerShooting::instance);
    EXPECT_TRUE(LandscapePlayerShooting::instance->shootingIsActive); // the opening line has armed it

    // Every canvas that puts words on the screen reads upright in the turned picture.
    std::vector<Canvas*> canvases;
    Runtime::get().findObjectsOfType<Canvas>(canvases);
    int worded = 0;
    for (const Canvas* c : canvases) {
        if (c->worldSpace || !c->gameObject().getComponentInChildren<Text>(true)) continue;
        ++worded;
        EXPECT_TRUE(c->turned) << c->gameObject().name;
    }
    EXPECT_GE(worded, 3); // the HUD, the dialogs and the save notice; the pause panel is hidden
}

TEST_F(Stage2SceneTest, BothSnakesStayWholeThroughTheirTurns) {
    const int heads = parts("Head"), plates = parts("Body1");
    ASSERT_EQ(heads, 2);
    ASSERT_EQ(plates, 2);
    const Ref<GameObject> main = Runtime::get().find("SnakeMain");
    ASSERT_TRUE(main);
    // Straight into the snake cycle; two minutes of surfacing, attacks and dives on both sides.
    runSeconds(5);
    if (auto* fight = Runtime::get().findObjectOfType<LandsapeGameController>()) fight->fuerzaAparicionSerpiente();
    for (int i = 0; i < 120 * 60; ++i) {
        // The ship lives through it (a death would load the stage afresh), and so do the snakes (their end would
        // move on to the next scene).
        if (GameObject* ship = GameController::InstanciaMainPlayer.get())
            if (auto* life = ship->getComponent<LandscapePlayerLifeController>()) life->PlayerHealth = 1e9f;
        LandsapeGameController::vidaActualSerpiente = std::max(LandsapeGameController::vidaActualSerpiente, 25.0f);
        frame();
    }
    EXPECT_TRUE(main) << SceneManager::activeScene()->name(); // the same stage all along
    EXPECT_EQ(parts("Head"), heads);
    EXPECT_EQ(parts("Body1"), plates);
    EXPECT_EQ(parts("Body9"), 2);
}
