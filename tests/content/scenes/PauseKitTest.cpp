// The pause kit in stage 1 as the player meets it: a pause during a dialog freezes the timer, the waves and the
// dialog clocks, and Resume (tapped) carries on exactly as an unpaused run; Restart costs a life and retries with
// the checkpoint's score; the HUD and the panel speak the language of the game.
#include "content/Content.h"
#include "content/scenes/Stage1Scene.h"
#include "content/scenes/Stage2Scene.h"
#include "content/scenes/Stage3Scene.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <vector>

namespace {
struct Snapshot {
    float timer = 0;
    int score = 0;
    std::vector<std::string> names;
    std::vector<Vector3> positions;
    std::vector<float> dialogClocks;
    bool operator==(const Snapshot&) const = default;
};
} // namespace

class PauseKitTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerContent();
    }
    void loadStage() { SceneManager::loadScene(kStage1SceneName); }

    GameObject* object(const std::string& name) {
        for (auto& g : SceneManager::activeScene()->objects())
            if (g->name == name) return g.get();
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    std::string textOf(const std::string& name) {
        GameObject* g = object(name);
        return g && g->getComponent<Text>() ? g->getComponent<Text>()->text : "";
    }
    // A tap at the centre of a button, as the finger would give it.
    void tap(const std::string& name) {
        GameObject* g = object(name);
        ASSERT_NE(g, nullptr);
        float x, y, w, h;
        g->getComponent<RectTransform>()->screenRect(x, y, w, h);
        frame([&] { Input::fingerDown(0, {x + w / 2, y + h / 2}); });
        frame([] { Input::fingerUp(0); });
    }
    void escape() {
        frame([] { Input::keyDown(Key::Escape); });
        frame([] { Input::keyUp(Key::Escape); });
    }
    Snapshot snapshot() {
        Snapshot s;
        s.timer = GameController::contadorTiempoFase;
        s.score = GameController::puntuacionJugador;
        std::vector<GameObject*> live;
        Runtime::get().liveObjects(live);
        for (GameObject* g : live)
            if (g->activeInHierarchy() && !g->getComponent<RectTransform>()) {
                s.names.push_back(g->name);
                s.positions.push_back(g->transform().position());
            }
        std::vector<DialogController*> dialogs;
        Runtime::get().findObjectsOfType<DialogController>(dialogs);
        for (DialogController* d : dialogs) s.dialogClocks.push_back(d->contadorDialogo);
        return s;
    }
};

TEST_F(PauseKitTest, APauseDuringADialogFreezesTheStageAndResumeCarriesOnFromTheSameState) {
    loadStage();
    frames(1560); // 26 s: wave 1 is running and S1-02's box is up
    escape();
    ASSERT_TRUE(PauseMenuController::pauseMenuEnabled);
    DialogController* current = MasterDialogController::dialogosActivo.get();
    ASSERT_NE(current, nullptr);
    EXPECT_GT(current->contadorDialogo, 0.0f);
    const Snapshot paused = snapshot();
    frames(300);
    EXPECT_EQ(snapshot(), paused) << "something moved while paused";
    EXPECT_TRUE(object("PauseCanvas")->activeSelf());

    frame([] { Input::fingerDown(0, {0, 0}); }); // a tap beside the buttons changes nothing
    frame([] { Input::fingerUp(0); });
    EXPECT_TRUE(PauseMenuController::pauseMenuEnabled);
    tap("ResumeButton");
    EXPECT_FALSE(PauseMenuController::pauseMenuEnabled);
    EXPECT_FALSE(object("PauseCanvas")->activeSelf());
    EXPECT_NEAR(GameController::contadorTiempoFase, paused.timer + 1.0f / 60, 1e-4f); // the frame after the tap

    // The dialog ends 5 s after it began, as if never paused, and the stage plays on.
    frames(600);
    EXPECT_NEAR(GameController::contadorTiempoFase, paused.timer + 601.0f / 60, 1e-3f);
    EXPECT_FALSE(current->isActiveAndEnabled()); // a finished dialog switches itself off
    EXPECT_NE(snapshot().positions, paused.positions);
}

TEST_F(PauseKitTest, TheHudButtonPausesButNotDuringTheEntryFlight) {
    loadStage();
    frames(30);
    tap("PauseButton");
    EXPECT_FALSE(PauseMenuController::pauseMenuEnabled);
    frames(300);
    tap("PauseButton");
    EXPECT_TRUE(PauseMenuController::pauseMenuEnabled);
}

TEST_F(PauseKitTest, RestartCostsALifeAndTheRetryHasTheCheckpointsScore) {
    MasterDialogController::checkpointActual = 79;
    MasterDialogController::puntosAlmacenados = 1200;
    MasterDialogController::escenaActual = std::string(kStage1SceneName);
    loadStage();
    frames(360);
    GameController::puntuacionJugador = 5000; // earned after the checkpoint
    escape();
    ASSERT_TRUE(PauseMenuController::pauseMenuEnabled);
    EXPECT_TRUE(object("RestartButton")->activeSelf());
    tap("RestartButton");
    EXPECT_FALSE(PauseMenuController::pauseMenuEnabled);
    EXPECT_TRUE(GameController::muerteJugador);
    EXPECT_EQ(GameController::vidasActualesJugador, 2);
    EXPECT_EQ(MasterDialogController::checkpointActual, 79.0f);

    loadStage(); // the retry that the closing fade loads
    frame();
    EXPECT_EQ(GameController::puntuacionJugador, 1200);
    EXPECT_EQ(GameController::vidasActualesJugador, 2);
    EXPECT_NEAR(GameController::contadorTiempoFase, 79.0f, 0.1f);

    // With the last life the panel offers no restart.
    GameController::vidasActualesJugador = 1;
    frames(360);
    escape();
    ASSERT_TRUE(PauseMenuController::pauseMenuEnabled);
    EXPECT_FALSE(object("RestartButton")->activeSelf());
}

TEST_F(PauseKitTest, TheHudAndThePanelSpeakTheLanguageOfTheGame) {
    loadStage();
    frames(300);
    escape();
    GameController::puntuacionJugador = 250;
    struct Case {
        const char* object;
        const char* ing;
        const char* es;
    } cases[] = {
        {"CheckpointIndicator", "CHECKPOINT SAVED", "PUNTO DE CONTROL GUARDADO"},
        {"SaveFailedNotice", "GAME NOT SAVED", "PARTIDA NO GUARDADA"},
        {"PauseTitle", "PAUSE", "PAUSA"},
        {"DifficultyLabel", "DIFFICULTY", "DIFICULTAD"},
        {"ResumeButton", "RESUME", "REANUDAR"},
        {"RestartButton", "RESTART", "REINICIAR"},
        {"ExitButton", "EXIT", "SALIR"},
        {"PauseScoreText", "Score 250", "Puntuación 250"},
        {"PauseLiveText", "x 3", "x 3"},
    };
    for (const char* code : {"ES", "ING"}) {
        HUDTextLanguageController::idiomaDelJuego = code;
        object("SaveFailedNotice")->setActive(true); // the save script shows it after a failed save only
        frame(); // within one frame
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(code) + " " + c.object);
            EXPECT_EQ(textOf(c.object), std::string(code) == "ES" ? c.es : c.ing);
        }
    }
}

// The stage's opening fade holds the menu's first start back; the panel must not show meanwhile.
TEST_F(PauseKitTest, NoStageShowsThePanelInItsFirstFrames) {
    for (std::string_view stage : {kStage1SceneName, kStage2SceneName, kStage3SceneName}) {
        SCOPED_TRACE(std::string(stage));
        QelNewGameMenuController::dificultadActual = "Original";
        SceneManager::loadScene(stage);
        GameObject* panel = object("PauseCanvas");
        ASSERT_NE(panel, nullptr);
        int shownFrames = 0;
        for (int i = 0; i < 120; ++i) {
            shownFrames += panel->activeInHierarchy() ? 1 : 0;
            frame();
        }
        EXPECT_EQ(shownFrames, 0);
        EXPECT_FALSE(PauseMenuController::pauseMenuEnabled);
    }
}
