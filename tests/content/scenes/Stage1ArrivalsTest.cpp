// Stage 1's specials driven as its dialogs drive them: CAT joins beside the ship and leaves with his farewell,
// RIZO's event and the fly-by come and go, and the jump gate leads on to the snake cutscene.
#include "content/Content.h"
#include "content/scenes/Stage1Scene.h"
#include "content/templates/ArrivalTemplates.h"
#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyMovementController.h"
#include "game/core/GameController.h"
#include "game/spawning/EspecialPortraitInstantiator.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/GameFixture.h"

#include <string>

// Starts each test from stage 1 as loaded and run for 240 frames, four seconds at 60 a second. The
// tests then make the calls themselves, without waiting for the stage's timed lines: spawner()
// fetches a trigger object by name, and live() shows what came of it among the active objects.
class Stage1ArrivalsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The flag is static and outlives a test, so it is cleared on both sides: a quit asked for
        // in one test cannot leak into another.
        Application::quitRequested = false;
        registerContent();
        SceneManager::loadScene(kStage1SceneName);
        frames(240); // the ship's entry flight
    }
    void TearDown() override {
        Application::quitRequested = false;
        GameFixture::TearDown();
    }
    static EspecialPortraitInstantiator& spawner(const char* name) {
        GameObject* g = Runtime::get().find(name);
        EXPECT_NE(g, nullptr) << name;
        return *g->getComponent<EspecialPortraitInstantiator>();
    }
    static GameObject* live(const char* name) {
        std::vector<GameObject*> all;
        Runtime::get().liveObjects(all);
        // Part of the name is enough for a match. An object that is switched off is passed over,
        // so a null result means gone or inactive.
        for (GameObject* g : all)
            if (g->activeInHierarchy() && g->nameContains(name)) return g;
        return nullptr;
    }
};

TEST_F(Stage1ArrivalsTest, TheNamedDialogsCarryBothLanguagesAndWaitForTheirCallers) {
    for (const char* name : {"DialogoEspecialRetiradaCAT", "DialogoEspecialRetiradaHAWK", "DialogoEspecialSalvarRizo",
                             "DialogoEspecialRizoDanyado"}) {
        SCOPED_TRACE(name);
        GameObject* g = Runtime::get().find(name);
        ASSERT_NE(g, nullptr);
        auto* d = g->getComponent<DialogController>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->cuandoApareceElDialogo, 0);
        EXPECT_FALSE(d->IngDialogo.empty());
        EXPECT_FALSE(d->EsDialogo.empty());
        // Two equal texts would mean a line left untranslated.
        EXPECT_NE(d->IngDialogo, d->EsDialogo);
        EXPECT_FALSE(d->dialogoDelPersonaje.empty());
    }
    auto* cat = Runtime::get().find("DialogoEspecialRetiradaCAT")->getComponent<DialogController>();
    EXPECT_EQ(cat->stringDialogoHeroes, DialogController::DialogoPersonaje::Cat);
    EXPECT_EQ(cat->IngDialogoAUX, "Fuel's low, I'm out. Good luck!");
    EXPECT_EQ(cat->EsDialogoAUX, "Poco combustible, me voy. ¡Suerte!");
}

TEST_F(Stage1ArrivalsTest, CatJoinsFromTheRightAfterHisArrowAndLeavesOnTime) {
    EspecialPortraitInstantiator& sp = spawner("SpCAT");
    sp.activaFlechaDer();
    ASSERT_NE(live("WarningRight"), nullptr);
    sp.spawnEspecial();
    // The arrow has to be looked for before this call takes it away; a second later it must be
    // gone.
    sp.desactivaFlecha();
    runSeconds(1);
    EXPECT_EQ(live("WarningRight"), nullptr);
    GameObject* cat = live("Ally_CAT");
    ASSERT_NE(cat, nullptr);
    EXPECT_GT(cat->transform().position().x, 0);
    runSeconds(5);
    auto* mov = cat->getComponent<AllyMovementController>();
    EXPECT_TRUE(mov->finIntroEscena);
    EXPECT_NEAR(cat->transform().position().z, -8, 0.5f);
    EXPECT_GT(GameController::energiaActualCAT, 0);
    // The stage's waves fire at him too: keep his energy up, so that it is his time that runs out.
    auto* life = cat->getComponent<AllyLifeController>();
    ASSERT_NE(life, nullptr);
    // 36 * 60 frames are 36 s, which with the 1 s and 5 s above make 42 s since the spawn, just
    // past his 40. The margin is short on purpose of the check below: mov is read while his ship
    // is still there.
    for (int i = 0; i < 36 * 60; ++i) {
        life->AllyHealth = life->MAXAllyHealth;
        frame();
    }
    EXPECT_TRUE(mov->retiradaNave) << "40 s beside the hero";
    auto* farewell = Runtime::get().find("DialogoEspecialRetiradaCAT")->getComponent<DialogController>();
    EXPECT_EQ(farewell->dialogoDelPersonaje, "Fuel's low, I'm out. Good luck!");
    runSeconds(8);
    // Looked up by name again, since the cat pointer must not be used once his ship is gone.
    EXPECT_EQ(live("Ally_CAT"), nullptr);
}

TEST_F(Stage1ArrivalsTest, RizosEventAndTheFlyByComeAndGo) {
    spawner("SpRizo").spawnEspecial();
    spawner("SpRipper").spawnEspecial();
    runSeconds(1);
    ASSERT_NE(live("Evento_Rizo"), nullptr);
    ASSERT_NE(live("RipperFlyBy"), nullptr);
    EXPECT_FLOAT_EQ(live("RipperFlyBy")->transform().position().y, 0) << "under the play plane";
    runSeconds(40);
    EXPECT_EQ(live("Evento_Rizo"), nullptr);
    EXPECT_EQ(live("RipperFlyBy"), nullptr);
}

TEST_F(Stage1ArrivalsTest, TheJumpGateReachesTheShipAndLeadsToTheSnakeCutscene) {
    // Set to the first stage by hand, so the last check cannot pass on a value that was already
    // there.
    MasterDialogController::escenaActual = "QelPScene1-FP";
    spawner("SpGate").spawnEspecial();
    auto active = [] { return SceneManager::activeScene() ? SceneManager::activeScene()->name() : std::string(); };
    // Gives the gate at most 900 frames, 15 s. With no active scene the name is empty, which
    // counts as not there yet.
    for (int i = 0; i < 900 && active() != kStage1NextScene; ++i) frame();
    EXPECT_EQ(active(), kStage1NextScene);
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene2-FP");
}
