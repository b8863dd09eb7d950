// The first stage saves by itself: a death with lives left writes the save once, and the HUD says so.
#include "content/Content.h"
#include "content/scenes/Stage1Scene.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/persistence/SaveScript.h"
#include "game/player/PlayerLifeController.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>

// Loads the whole registered stage rather than hand-made objects, so the tests cover the wiring
// between the ship, the save script and the HUD.
class Stage1SaveTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registerContent();
        SceneManager::loadScene(kStage1SceneName);
    }
};

TEST_F(Stage1SaveTest, ADeathWithLivesLeftSavesOnceAndTheCheckpointLineShows) {
    SaveScript* save = Runtime::get().findObjectOfType<SaveScript>();
    ASSERT_NE(save, nullptr);
    GameObject* indicator = Runtime::get().find("CheckpointIndicator");
    ASSERT_NE(indicator, nullptr);
    auto* group = indicator->getComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);

    frames(300); // the entry flight is over and nothing has been saved yet
    EXPECT_FALSE(std::filesystem::exists(save->getSavePath()));
    EXPECT_LT(group->alpha, 0.01f);

    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    auto* life = ship->getComponent<PlayerLifeController>();
    ASSERT_NE(life, nullptr);
    // Invincibility would swallow the hit, and a hit of full health is what makes it a death.
    life->invencible = false;
    life->GetDamage(life->MAXPlayerHealth);
    frames(30);
    EXPECT_TRUE(GameController::muerteJugador);
    // Down from 3: lives remain, so this is the kind of death that saves.
    EXPECT_EQ(GameController::vidasActualesJugador, 2);
    ASSERT_TRUE(std::filesystem::exists(save->getSavePath()));
    EXPECT_EQ(Log::count("Datos Guardados"), 1u);
    EXPECT_GT(group->alpha, 0.9f);

    frames(60 * 3); // still dead: no second save, and the line has faded
    // Still 1 after three more seconds: the save belongs to the moment of death and is not
    // repeated while the player stays dead.
    EXPECT_EQ(Log::count("Datos Guardados"), 1u);
    EXPECT_LT(group->alpha, 0.01f);
}

// The save fails for real, through the file system, once per language. The notice must appear, the
// failure must be counted, and the checkpoint line must stay dark, since it would promise a save
// that does not exist.
TEST_F(Stage1SaveTest, AFailedDeathSaveShowsTheNoticeInTheGamesLanguageAndPlayGoesOn) {
    const struct {
        const char* language;
        const char* notice;
    } cases[] = {{"ING", "GAME NOT SAVED"}, {"ES", "PARTIDA NO GUARDADA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the scene loads: the notice must already carry its text when it is checked
        // below, before any further frame has run.
        HUDTextLanguageController::idiomaDelJuego = c.language;
        // Static, so still true from the death in the previous pass.
        GameController::muerteJugador = false;
        SceneManager::loadScene(kStage1SceneName);
        SaveScript* save = Runtime::get().findObjectOfType<SaveScript>();
        ASSERT_NE(save, nullptr);
        // A directory where the save goes makes the death save fail.
        std::filesystem::remove_all(save->getSavePath());
        std::filesystem::create_directories(save->getSavePath());
        GameObject* notice = save->avisoPartidaNoGuardada.get();
        ASSERT_NE(notice, nullptr);
        auto* text = notice->getComponent<Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.notice);

        frames(300);
        EXPECT_FALSE(notice->activeSelf());
        // The counter is static and carries over from the first language to the second, so only
        // the difference means something.
        const int failedBefore = SaveScript::failedWrites;
        GameObject* ship = GameController::InstanciaMainPlayer.get();
        ASSERT_NE(ship, nullptr);
        auto* life = ship->getComponent<PlayerLifeController>();
        life->invencible = false;
        life->GetDamage(life->MAXPlayerHealth);
        frames(30);
        EXPECT_EQ(SaveScript::failedWrites, failedBefore + 1);
        EXPECT_TRUE(notice->activeSelf());
        EXPECT_FALSE(Log::contains("Datos Guardados"));
        GameObject* line = Runtime::get().find("CheckpointIndicator");
        ASSERT_NE(line, nullptr);
        EXPECT_LT(line->getComponent<CanvasGroup>()->alpha, 0.01f) << "the checkpoint line claims a save";
        // Long enough for the notice to hide again by itself.
        frames(60 * 5);
        EXPECT_FALSE(notice->activeSelf());
        std::filesystem::remove_all(save->getSavePath());
    }
}
