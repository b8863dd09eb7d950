// The end-of-stage gate: the ship's contact stores the stage's progress, saves, and goes on, or ends the run
// when the next scene is not in this build.
#include "tests/support/EngineFixture.h"

#include "game/core/GameController.h"
#include "game/frontend/ChangeScene.h"
#include "game/story/MasterDialogController.h"

class ChangeSceneTest : public EngineFixture {
protected:
    ChangeScene* gate = nullptr;
    GameObject* ship = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        Application::quitRequested = false;
    }
    void TearDown() override {
        Application::quitRequested = false;
        EngineFixture::TearDown();
    }
    void load(const std::string& next) {
        loadScene([this, next](Scene& s) {
            GameObject& g = s.create("ChangeSceneGate");
            g.transform().setPosition({0, 5, 10});
            g.addComponent<BoxCollider>().isTrigger = true;
            gate = &g.addComponent<ChangeScene>();
            gate->nombreESCENANueva = next;
            ship = &s.create("Ship");
            ship->tag = "Player";
            ship->transform().setPosition({0, 5, -10});
            ship->addComponent<BoxCollider>().isTrigger = true;
        });
        frame();
    }
    void touch() {
        ship->transform().setPosition({0, 5, 10});
        frame();
    }
};

TEST_F(ChangeSceneTest, TheShipsContactStoresTheStageAndEndsTheRunWhenTheNextSceneIsMissing) {
    MasterDialogController::escenaActual = "QelPScene1-FP";
    MasterDialogController::checkpointActual = 197;
    GameController::puntuacionJugador = 4200;
    GameController::currentWeaponPower = 3;
    load("QelNoSuchScene");
    EXPECT_FALSE(Application::quitRequested);
    touch();
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene2-FP");
    EXPECT_EQ(MasterDialogController::checkpointActual, 0);
    EXPECT_EQ(MasterDialogController::puntosAlmacenados, 4200);
    EXPECT_EQ(GameController::currentWeaponPower, 1);
    EXPECT_TRUE(Application::quitRequested);
    const char* said = "ChangeScene: next scene 'QelNoSuchScene' is not in this build; the run ends here";
    EXPECT_TRUE(Log::contains(said));

    // A second pass through the gate before the run ends does not advance the stage again.
    ship->transform().setPosition({0, 5, -10});
    frame();
    touch();
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene2-FP");
    EXPECT_EQ(Log::count(said), 1u);
}

TEST_F(ChangeSceneTest, ADeadPlayerCannotLeaveTheStage) {
    MasterDialogController::escenaActual = "QelPScene1-FP";
    load("QelNoSuchScene");
    GameController::muerteJugador = true;
    touch();
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene1-FP");
    EXPECT_FALSE(Application::quitRequested);
}

TEST_F(ChangeSceneTest, ARegisteredNextSceneIsLoaded) {
    SceneManager::registerScene("GateTestNext", [](Scene& s) { s.create("Arrived"); });
    load("GateTestNext");
    touch();
    frame();
    EXPECT_FALSE(Application::quitRequested);
    ASSERT_NE(SceneManager::activeScene(), nullptr);
    EXPECT_EQ(SceneManager::activeScene()->name(), "GateTestNext");
}

TEST_F(ChangeSceneTest, TheMissionsStagesFollowInOrder) {
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {{"QelPScene1-FP", "QelPScene2-FP"}, {"QelPScene2-FP", "QelPScene3-FP"},
                 {"QelPScene3-FP", "QelPScene1-FP"}, {"QelPScene1", "QelPScene1-FP"}};
    for (const Case& c : cases) EXPECT_EQ(ChangeScene::siguienteFase(c.from), c.to) << c.from;
}
