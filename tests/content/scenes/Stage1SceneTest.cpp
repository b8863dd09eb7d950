// The first stage loaded as the game loads it: a fresh run with nobody touching anything, steering, the touch
// hint on the hero ship, and the save a death with lives left writes by itself.
#include "content/Content.h"
#include "content/scenes/Stage1Scene.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveScript.h"
#include "game/story/MasterDialogController.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PortraitPlayerController.h"
#include "engine/ui/Widgets.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Loads a fresh stage 1 for each test and runs no frame, so each test decides how far into the
// stage it looks. State is read from the statics of GameController and from objects found by name
// or type. The tests that need a death make it the same way: invencible is switched off, the ship
// takes its full health as damage, and the frames that follow show the save, the notice or the
// checkpoint line.
class Stage1SceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerContent();
        SceneManager::loadScene(kStage1SceneName);
    }
};

TEST_F(Stage1SceneTest, TenSecondsInTheShipHasFlownInAndTheHudIsUp) {
    ASSERT_NE(SceneManager::findScene(kStage1SceneName), nullptr);
    frames(600);
    // 600 frames of 1/60 s make 10 s; the tolerance leaves room for the rounding of 600 small
    // additions.
    EXPECT_NEAR(GameController::contadorTiempoFase, 10.0f, 1e-3f);
    EXPECT_EQ(GameController::vidasActualesJugador, 3);
    EXPECT_FALSE(GameController::muerteJugador);

    std::vector<GameObject*> players;
    Runtime::get().findAllWithTag("Player", players);
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->activeInHierarchy());
    EXPECT_EQ(ship->tag, "Player");
    // The tag search and the static must lead to the same ship, as either may be used to reach the
    // player.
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
    // The scene's own list also holds objects that are switched off, as this panel has to be.
    for (auto& g : SceneManager::findScene(kStage1SceneName)->objects())
        if (g->name == "OLDcanvasGameOver") panel = g.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Stage1SceneTest, HoldingRightTakesTheShipToTheRightEdge) {
    frames(240); // past the entry flight
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    // The key is not released, so the ship is still being pushed against the edge when its
    // position is read.
    Input::keyDown(Key::Right);
    frames(120);
    auto* mover = ship->getComponent<PortraitPlayerController>();
    EXPECT_NEAR(ship->transform().position().x, mover->xMax, 1e-4f);
    EXPECT_LT(mover->xMax, 5.625f); // the ship's half width is kept inside
}

TEST_F(Stage1SceneTest, ADeathWithLivesLeftSavesOnceAndTheCheckpointLineShows) {
    SaveScript* save = Runtime::get().findObjectOfType<SaveScript>();
    ASSERT_NE(save, nullptr);
    GameObject* indicator = Runtime::get().find("CheckpointIndicator");
    ASSERT_NE(indicator, nullptr);
    auto* group = indicator->getComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);

    frames(300); // the entry flight is over and nothing has been saved yet
    // Also makes sure that no older file is lying there, so the one found after the death was
    // written by it.
    EXPECT_FALSE(std::filesystem::exists(save->getSavePath()));
    // The line's visibility is read from its group's alpha, not from whether the object is active.
    EXPECT_LT(group->alpha, 0.01f);

    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    auto* life = ship->getComponent<PlayerLifeController>();
    ASSERT_NE(life, nullptr);
    life->invencible = false;
    // Damage equal to the full health kills in one hit, whatever health is left.
    life->GetDamage(life->MAXPlayerHealth);
    // Half a second is enough for the life to go and the save to be written, while the line is
    // still close to full strength.
    frames(30);
    EXPECT_TRUE(GameController::muerteJugador);
    EXPECT_EQ(GameController::vidasActualesJugador, 2);
    ASSERT_TRUE(std::filesystem::exists(save->getSavePath()));
    // The file's existence cannot tell one write from two, so the log lines are counted.
    EXPECT_EQ(Log::count("Datos Guardados"), 1u);
    EXPECT_GT(group->alpha, 0.9f);

    frames(60 * 3); // still dead: no second save, and the line has faded
    EXPECT_EQ(Log::count("Datos Guardados"), 1u);
    EXPECT_LT(group->alpha, 0.01f);
}

TEST_F(Stage1SceneTest, AFailedDeathSaveShowsTheNoticeInTheGamesLanguageAndPlayGoesOn) {
    const struct {
        const char* language;
        const char* notice;
    } cases[] = {{"ING", "GAME NOT SAVED"}, {"ES", "PARTIDA NO GUARDADA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        HUDTextLanguageController::idiomaDelJuego = c.language;
        // The death in the first pass leaves this static true, and the second pass must begin with
        // a living player.
        GameController::muerteJugador = false;
        // Loaded again although SetUp has done so, because the language has to be set first: the
        // notice's text is checked below before any frame has run.
        SceneManager::loadScene(kStage1SceneName);
        SaveScript* save = Runtime::get().findObjectOfType<SaveScript>();
        ASSERT_NE(save, nullptr);
        // A directory where the save goes makes the death save fail.
        std::filesystem::remove_all(save->getSavePath());
        // The path was emptied first because a directory cannot be created where a plain file
        // already stands.
        std::filesystem::create_directories(save->getSavePath());
        GameObject* notice = save->avisoPartidaNoGuardada.get();
        ASSERT_NE(notice, nullptr);
        auto* text = notice->getComponent<Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.notice);

        frames(300);
        EXPECT_FALSE(notice->activeSelf());
        // The counter is static and keeps the first pass's failure, so each pass compares with its
        // own starting value.
        const int failedBefore = SaveScript::failedWrites;
        GameObject* ship = GameController::InstanciaMainPlayer.get();
        ASSERT_NE(ship, nullptr);
        auto* life = ship->getComponent<PlayerLifeController>();
        life->invencible = false;
        life->GetDamage(life->MAXPlayerHealth);
        frames(30);
        EXPECT_EQ(SaveScript::failedWrites, failedBefore + 1);
        EXPECT_TRUE(notice->activeSelf());
        // Covers the whole test so far, so neither language's pass may have logged a successful
        // save.
        EXPECT_FALSE(Log::contains("Datos Guardados"));
        GameObject* line = Runtime::get().find("CheckpointIndicator");
        ASSERT_NE(line, nullptr);
        EXPECT_LT(line->getComponent<CanvasGroup>()->alpha, 0.01f) << "the checkpoint line claims a save";
        // Five more seconds bring it to 5.5 s after the hit, by which time the notice must have
        // hidden itself.
        frames(60 * 5);
        EXPECT_FALSE(notice->activeSelf());
        // Removes the blocking directory, so nothing is left in the way of a later save.
        std::filesystem::remove_all(save->getSavePath());
    }
}

TEST_F(Stage1SceneTest, ShowsWhenTheEntryFlightEndsThenHidesItself) {
    // Just one frame, so that the watch below begins while the entry flight is still on.
    frame();
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    auto* mover = ship->getComponent<PortraitPlayerController>();
    ASSERT_NE(mover, nullptr);
    ControlPuntoDeMira* hint = mover->muestraTap.get();
    ASSERT_NE(hint, nullptr);
    Image* image = hint->getComponent<Image>();
    ASSERT_NE(image, nullptr);

    float brightest = 0;
    int framesShown = 0;
    // Ends when the hint switches itself off, or after 480 frames (8 s) if it does not; the last
    // check tells the two apart.
    for (int i = 0; i < 60 * 8 && hint->gameObject().activeInHierarchy(); ++i) {
        frame();
        if (mover->inicioDelJuego) {
            EXPECT_LT(image->color.a, 0.01f) << "shown during the entry flight";
        }
        brightest = std::max(brightest, image->color.a);
        // Counts the frames above half strength, which takes in the brighter half of each fade.
        // The check below allows 1.7 to 2.3 s, that is 102 to 138 frames.
        framesShown += image->color.a > 0.5f ? 1 : 0;
    }
    EXPECT_FALSE(mover->inicioDelJuego);
    EXPECT_GT(brightest, 0.95f);
    // About two seconds at full strength, then faded out and switched off.
    EXPECT_NEAR(framesShown / 60.0f, 2.0f, 0.3f);
    EXPECT_FALSE(hint->gameObject().activeInHierarchy());
}

// The death flow through the real scenes: the cry, the fade, the loading screen, then the stage again at its
// checkpoint, or the game over after the last life.
class Stage1RetryTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Application::quitRequested = false;
        registerContent();
        // As a saved game resumed at the first checkpoint.
        MasterDialogController::escenaActual = std::string(kStage1SceneName);
        // These statics must be set before the load, as the stage takes its starting time and
        // score from them: the clock then begins at 79 s, not at zero.
        MasterDialogController::checkpointActual = 79;
        MasterDialogController::puntosAlmacenados = 1500;
        SceneManager::loadScene(kStage1SceneName);
        frames(240);
    }
    void TearDown() override {
        Application::quitRequested = false;
        GameFixture::TearDown();
    }
    // With no active scene the name is empty. Such a gap would appear as an entry of its own in
    // followUntil's list and fail the exact comparisons.
    static std::string scene() { return SceneManager::activeScene() ? SceneManager::activeScene()->name() : ""; }
    // Only deals the hit. No frame is run here, so the death plays out in the frames that
    // followUntil runs.
    static void kill() {
        GameObject* ship = GameController::InstanciaMainPlayer.get();
        ASSERT_NE(ship, nullptr);
        auto* life = ship->getComponent<PlayerLifeController>();
        life->invencible = false;
        life->GetDamage(life->MAXPlayerHealth);
    }
    // The scenes passed through, in order, over at most `seconds`, until `last` is active.
    std::vector<std::string> followUntil(const std::string& last, float seconds) {
        std::vector<std::string> seen{scene()};
        // The size condition is for a retry, which starts and ends in the same scene; without it
        // the loop would stop before its first frame. From QelPScene1-FP back to itself, the list
        // has one entry at the start, two at the loading screen and three when the stage returns,
        // and there it stops.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !(scene() == last && seen.size() > 1); ++i) {
            frame();
            // Only a change of name is noted, so a scene that lasts many frames appears once.
            if (scene() != seen.back()) seen.push_back(scene());
        }
        return seen;
    }
};

TEST_F(Stage1RetryTest, ADeathWithLivesLeftPlaysTheStageAgainFromItsCheckpoint) {
    ASSERT_EQ(scene(), kStage1SceneName);
    EXPECT_GT(GameController::contadorTiempoFase, 79.0f);
    kill();
    std::vector<std::string> seen = followUntil(std::string(kStage1SceneName), 12);
    const std::vector<std::string> want{"QelPScene1-FP", "QelLoadingScreen", "QelPScene1-FP"};
    EXPECT_EQ(seen, want);
    EXPECT_FALSE(Application::quitRequested);
    // One frame lets the reloaded stage set up its state; the clock may then be at most 0.1 s, six
    // frames, from the checkpoint.
    frame();
    EXPECT_FALSE(GameController::muerteJugador);
    EXPECT_EQ(GameController::vidasActualesJugador, 2);
    EXPECT_NEAR(GameController::contadorTiempoFase, 79.0f, 0.1f);
    EXPECT_EQ(GameController::puntuacionJugador, 1500);
    // The save the death wrote holds the same.
    SaveFile::ReadOutcome file = SaveFile::read(SaveFile::defaultPath());
    // A missing file and an unreadable one are reported separately, and both must be ruled out
    // before the data is used.
    ASSERT_TRUE(file.exists && !file.error);
    EXPECT_EQ(file.data.savedGameData.MainPlayer.vidasActualesJugador, 2);
    EXPECT_EQ(file.data.savedGameData.MainPlayer.puntosAlmacenados, 1500);
}

TEST_F(Stage1RetryTest, TheLastDeathEndsInTheGameOverWithTheFinalScore) {
    // Set after the load, which would otherwise put its own values in their place. The score
    // differs from the stored 1500, so the text at the end shows which of the two the game over
    // uses.
    GameController::vidasActualesJugador = 1;
    GameController::puntuacionJugador = 2750;
    kill();
    std::vector<std::string> seen = followUntil("QelGameOver", 12);
    const std::vector<std::string> want{"QelPScene1-FP", "QelLoadingScreen", "QelGameOver"};
    EXPECT_EQ(seen, want);
    // followUntil returns as soon as the scene is active, so one frame is run before its text is
    // read.
    frame();
    GameObject* score = Runtime::get().find("PuntuacionFinal");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getComponent<Text>()->text, "Final Score: 2750");
    // The farewell closes, and the game over goes on to the main menu.
    seen = followUntil("QelMainMenu", 15);
    EXPECT_EQ(seen.back(), "QelMainMenu");
}
