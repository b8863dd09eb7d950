// The scene changer: the end-of-stage gate stores the stage's progress, saves, and fades on, or ends the run when
// the next scene is not in this build; a new mission, a named scene and a continued game start their fades.
#include "tests/support/FlowFixture.h"

#include "game/core/GameController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/story/MasterDialogController.h"

// Each test loads a scene with a fade, a gate and a ship, then either moves the ship into the gate
// or calls the gate directly. Progress lives in static fields outside the scene, so tests can set
// it before loading and read it after the contact.
class ChangeSceneTest : public FlowFixture {
protected:
    ChangeScene* gate = nullptr;
    GameObject* ship = nullptr;
    Kit kit;

    // Must run before touch or any use of gate, ship or kit, which it fills in. A second call
    // builds a new scene and points them all at its objects.
    void load(const std::string& next) {
        // The name is captured by value, so the builder owns its copy and does not depend on the
        // caller's string.
        loadScene([this, next](Scene& s) {
            kit = addFade(s);
            GameObject& g = s.create("ChangeSceneGate");
            g.transform().setPosition({0, 5, 10});
            g.addComponent<BoxCollider>().isTrigger = true;
            gate = &g.addComponent<ChangeScene>();
            gate->nombreESCENANueva = next;
            ship = &s.create("Ship");
            ship->tag = "Player";
            // The ship starts 20 units from the gate, so nothing touches it during the fade-in.
            ship->transform().setPosition({0, 5, -10});
            ship->addComponent<BoxCollider>().isTrigger = true;
        });
        runSeconds(1); // the scene's fade-in
    }
    void touch() {
        ship->transform().setPosition({0, 5, 10});
        frames(2); // a physics step in between
    }
};

TEST_F(ChangeSceneTest, TheShipsContactStoresTheStageAndEndsTheRunWhenTheNextSceneIsMissing) {
    // All four values differ from what the gate should leave behind, so each one shows its own
    // change: next stage, checkpoint 197 to 0, 4200 points stored and weapon power 3 to 1.
    MasterDialogController::escenaActual = "QelPScene1-FP";
    MasterDialogController::checkpointActual = 197;
    GameController::puntuacionJugador = 4200;
    GameController::currentWeaponPower = 3;
    load("QelNoSuchScene");
    EXPECT_EQ(gate->scriptFadeFinal.get(), kit.fade); // a gate from a template finds the scene's fade
    touch();
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene2-FP");
    EXPECT_EQ(MasterDialogController::checkpointActual, 0);
    EXPECT_EQ(MasterDialogController::puntosAlmacenados, 4200);
    EXPECT_EQ(GameController::currentWeaponPower, 1);
    EXPECT_TRUE(kit.fade->finDelJuego);
    EXPECT_FALSE(Application::quitRequested); // the fade runs first
    runSeconds(1.5f);
    EXPECT_TRUE(Application::quitRequested);
    const char* said = "Scene change: 'QelNoSuchScene' is not in this build; the run ends here";
    EXPECT_EQ(Log::count(said), 1u);

    // A second pass through the gate before the run ends does not advance the stage again.
    ship->transform().setPosition({0, 5, -10});
    // The ship has to be seen outside the gate for a frame, so that moving it back counts as a new
    // contact.
    frame();
    touch();
    // A second advance would have given "QelPScene3-FP".
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene2-FP");
    runSeconds(0.5f);
    EXPECT_EQ(Log::count(said), 1u);
}

TEST_F(ChangeSceneTest, ADeadPlayerCannotLeaveTheStage) {
    MasterDialogController::escenaActual = "QelPScene1-FP";
    load("QelNoSuchScene");
    // With the player dead the same contact must leave both the stage and the fade untouched.
    GameController::muerteJugador = true;
    touch();
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene1-FP");
    EXPECT_FALSE(kit.fade->finDelJuego);
}

TEST_F(ChangeSceneTest, ARegisteredNextSceneIsReachedThroughTheLoadingScene) {
    registerLoadingScene();
    SceneManager::registerScene("GateTestNext", [](Scene& s) { s.create("Arrived"); });
    load("GateTestNext");
    touch();
    ASSERT_TRUE(runUntilScene("QelLoadingScreen", 120));
    // The gate does not load the next stage itself: the destination is left in this static field,
    // and the loading scene goes on from there.
    EXPECT_EQ(LoadingScreenManager::nombreFaseDestino, "GateTestNext");
    EXPECT_TRUE(runUntilScene("GateTestNext", 10));
    EXPECT_FALSE(Application::quitRequested);
}

TEST_F(ChangeSceneTest, TheMissionsStagesFollowInOrder) {
    struct Case {
        const char* from;
        // The third stage leads back to the first, and a name outside the chain, such as
        // "QelPScene1" without its suffix, leads there too.
        const char* to;
    } cases[] = {{"QelPScene1-FP", "QelPScene2-FP"}, {"QelPScene2-FP", "QelPScene3-FP"},
                 {"QelPScene3-FP", "QelPScene1-FP"}, {"QelPScene1", "QelPScene1-FP"}};
    for (const Case& c : cases) EXPECT_EQ(ChangeScene::siguienteFase(c.from), c.to) << c.from;
}

TEST_F(ChangeSceneTest, ANewMissionTakesTheChosenDifficultysLivesAndHealth) {
    struct Case {
        const char* dificultad;
        int vidas;
        float salud;
    } cases[] = {{"Normal", 3, 6.0f}, {"Original", 5, 0.001f}, {"anything", 3, 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dificultad);
        restoreSharedDefaults();
        // These fields are given used-up values on purpose, so that the checks after the start
        // prove a reset and not a lucky default: energy goes from 1 to 4, the checkpoint from 79
        // to 0 and the stored points from 900 to 0.
        GameController::vidaPuntuacion2Obtenida = true;
        GameController::energiaActualCAT = 1;
        MasterDialogController::checkpointActual = 79;
        MasterDialogController::puntosAlmacenados = 900;
        MasterDialogController::escenaActual = "QelPScene3-FP";
        QelNewGameMenuController::tempMissionActual = "Prologue";
        // The menu's choice waits in the temporary field, and starting the mission copies it into
        // dificultadActual.
        QelNewGameMenuController::tempDificultadActual = c.dificultad;
        load("QelPIntroScene1-FP");
        gate->StartMissionFunction("QelPIntroScene1-FP");
        EXPECT_EQ(QelNewGameMenuController::dificultadActual, c.dificultad);
        EXPECT_EQ(GameController::vidasActualesJugador, c.vidas);
        EXPECT_FLOAT_EQ(GameController::MAXMainPlayerHealth, c.salud);
        EXPECT_FLOAT_EQ(GameController::MainPlayerHealth, c.salud);
        EXPECT_FLOAT_EQ(GameController::energiaActualCAT, 4);
        EXPECT_FALSE(GameController::vidaPuntuacion2Obtenida);
        EXPECT_EQ(MasterDialogController::checkpointActual, 0);
        EXPECT_EQ(MasterDialogController::puntosAlmacenados, 0);
        // The progress names the first playable stage while the fade leads to the intro scene, so
        // the two differ at this point.
        EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene1-FP");
        EXPECT_EQ(kit.fade->escenaAlMorir, "QelPIntroScene1-FP");
        EXPECT_TRUE(kit.fade->finDelJuego);
    }
}

TEST_F(ChangeSceneTest, ASecondChangeDuringAFadeOutIsIgnoredButTheStagesOwnChangesOverwriteIt) {
    load("QelNoSuchScene");
    // This starts the fade-out that the next two calls run into.
    gate->ChangeSceneGLOBAL("QelMainMenu");
    EXPECT_TRUE(kit.fade->doblevelocidad);
    EXPECT_FLOAT_EQ(kit.fade->fadeSpeed, 0.2f);
    // Set so that an ignored start can be told apart: had the mission gone ahead, "Original" would
    // have been copied into dificultadActual.
    QelNewGameMenuController::tempDificultadActual = "Original";
    gate->StartMissionFunction("QelPIntroScene1-FP");
    gate->ChangeSceneGLOBAL("QelLanguageSelect");
    EXPECT_EQ(kit.fade->escenaAlMorir, "QelMainMenu");
    EXPECT_NE(QelNewGameMenuController::dificultadActual, "Original");

    MasterDialogController::checkpointActual = 197;
    MasterDialogController::escenaActual = "QelPScene2-FP";
    gate->nombreESCENANueva = "QelPauseExitMenu";
    // This call is not held back by the running fade. It resets the checkpoint and writes its
    // target to escenaMuerteDefinitiva, a different field from the one ChangeSceneGLOBAL filled.
    gate->activaFinDelJuego();
    EXPECT_EQ(MasterDialogController::checkpointActual, 0);
    EXPECT_EQ(kit.fade->escenaMuerteDefinitiva, "QelPauseExitMenu");
    // Continuing a saved game does replace escenaAlMorir, taking the stage from escenaActual, so
    // "QelMainMenu" gives way to "QelPScene2-FP" in mid-fade.
    gate->cargaPartidaGuardada();
    EXPECT_EQ(kit.fade->escenaAlMorir, "QelPScene2-FP");
}
