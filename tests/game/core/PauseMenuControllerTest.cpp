// The pause menu on a bare panel: opening and resuming, the refusals, the figures it keeps fresh while paused,
// Escape, the app in the background, and leaving for the main menu.
#include "game/core/PauseMenuController.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/GameFixture.h"

#include <string>

// Builds a stage with a pause panel, its sliders, texts and buttons, and the scene changer and
// fade used on exit, then drives the menu by direct calls, by Escape and by the application's
// focus. Opening shows up in four places at once: the shared menu flag, the time scale, the
// listener's pause and the panel. Game figures, language and difficulty are shared statics which
// the menu reads again each frame, so tests change them and run a frame before looking.
class PauseMenuControllerTest : public GameFixture {
public:
    PauseMenuController* menu = nullptr;
    GameController* gc = nullptr;
    AudioSource* sound = nullptr;
    Slider* dog = nullptr;
    Slider* cat = nullptr;
    Text* score = nullptr;
    Text* lives = nullptr;
    GameObject* normal = nullptr;
    GameObject* original = nullptr;
    GameObject* restart = nullptr;
    ChangeScene* change = nullptr;
    FadeScene* fade = nullptr;

    // Passing false leaves the menu without a scene changer and a fade, which the last test needs.
    void load(bool withChangeScene = true) {
        loadScene([&](Scene& s) {
            // Only the owner of the lock: switched off, it runs no stage (with no ship it would lock the menu).
            gc = &s.create("Stage").addComponent<GameController>();
            gc->setEnabled(false);
            GameObject& root = s.create("PauseCanvas");
            root.addComponent<Canvas>();
            sound = &root.addComponent<AudioSource>();
            // Without a clip there would be nothing to play when the menu opens.
            sound->clip = "pause";
            auto slider = [&](const char* n) { return &root.createChild(n).addComponent<Slider>(); };
            dog = slider("Dog");
            cat = slider("Cat");
            score = &root.createChild("Score").addComponent<Text>();
            lives = &root.createChild("Lives").addComponent<Text>();
            normal = &root.createChild("Normal");
            original = &root.createChild("Original");
            restart = &root.createChild("Restart");

            GameObject& m = s.create("PauseMenu");
            menu = &m.addComponent<PauseMenuController>();
            menu->pauseCanvas = &root;
            menu->scriptGameController = gc;
            menu->PauseDogSlider = dog;
            menu->PauseCatSlider = cat;
            menu->PauseScoreText = score;
            menu->PauseLiveText = lives;
            menu->selectedNormalDif = normal;
            menu->selectedOriginalDif = original;
            menu->restartLevelButton = restart;
            menu->nombreMenuPrincipal = "TestMainMenu";
            if (withChangeScene) {
                change = &s.create("PauseChangeScene").addComponent<ChangeScene>();
                // A name that differs from the menu's own, so the exit test can tell that leaving
                // overwrites it.
                change->nombreESCENANueva = "somewhere else";
                menu->scriptChangeScene = change;
                fade = &s.create("Fade").addComponent<FadeScene>();
                // Switches off the opening fade, so a fade seen later comes from leaving the
                // stage.
                fade->fadeInicial = false;
                change->scriptFadeFinal = fade;
            }
        });
        frame();
    }
    // Press and release take a frame each, so a second call counts as a new key press. The frames
    // still run while the time scale is 0.
    void pressEscape() {
        frame([] { Input::keyDown(Key::Escape); });
        frame([] { Input::keyUp(Key::Escape); });
    }
    // Checks every sign of the pause, since a menu that hides its panel but leaves time or sound
    // stopped would freeze the stage.
    void expectClosed() {
        EXPECT_FALSE(PauseMenuController::pauseMenuEnabled);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(AudioListener::pause);
        EXPECT_FALSE(panel()->activeSelf());
    }
    GameObject* panel() { return menu->pauseCanvas.get(); }
};

TEST_F(PauseMenuControllerTest, TheStageStartsUnpausedAndTheMenuOpensAndResumes) {
    // The flag is static and outlives a scene, so a stage that did not clear it on starting would
    // begin paused.
    PauseMenuController::pauseMenuEnabled = true; // left over from an earlier scene
    load();
    expectClosed();

    menu->ActivaMenuPause();
    EXPECT_TRUE(PauseMenuController::pauseMenuEnabled);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(AudioListener::pause);
    EXPECT_TRUE(panel()->activeSelf());
    // The pause sound is heard through the listener's pause.
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(sound->audible());

    menu->ResumeGame();
    expectClosed();
}

TEST_F(PauseMenuControllerTest, TheMenuDoesNotOpenAfterADeathWhileBlockedOrWhileSwitchedOff) {
    struct Case {
        const char* what;
        // Plain function pointers, so each arrangement reaches the menu and the stage through the
        // fixture it is passed and not through a capture.
        void (*arrange)(PauseMenuControllerTest&);
    } cases[] = {
        {"after the death", [](PauseMenuControllerTest&) { GameController::muerteJugador = true; }},
        {"entry or exit flight", [](PauseMenuControllerTest& t) { t.gc->bloquearMenuPausa = true; }},
        {"switched off by a fade", [](PauseMenuControllerTest& t) { t.menu->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case also renews the lock and the menu's enabled state, which
        // belong to components.
        load();
        c.arrange(*this);
        menu->ActivaMenuPause();
        // Tries the second way in as well: the refusal must cover both the direct call and the
        // key.
        pressEscape();
        expectClosed();
        // Unlike the other two conditions, this one is static, so it is cleared by hand; otherwise
        // the next case could be refused for the wrong reason.
        GameController::muerteJugador = false;
    }
}

TEST_F(PauseMenuControllerTest, EscapeTogglesTheMenu) {
    load();
    pressEscape();
    EXPECT_TRUE(PauseMenuController::pauseMenuEnabled);
    pressEscape();
    expectClosed();
}

TEST_F(PauseMenuControllerTest, TheFiguresKeepRefreshingWhilePaused) {
    load();
    menu->ActivaMenuPause();
    // Changed after the menu has opened, so figures copied once at opening would fail the checks.
    // Time is stopped, but the menu's update still has to run.
    GameController::MAXMainPlayerHealth = 6;
    GameController::MainPlayerHealth = 2.5f;
    GameController::MAXenergiaActualCAT = 4;
    GameController::energiaActualCAT = 1;
    GameController::puntuacionJugador = 4321;
    GameController::vidasActualesJugador = 4;
    frame();
    EXPECT_FLOAT_EQ(dog->maxValue, 6);
    EXPECT_FLOAT_EQ(dog->value(), 2.5f);
    EXPECT_FLOAT_EQ(cat->value(), 1);
    EXPECT_EQ(lives->text, "x 4");

    // An unknown code falls back to English here, while the HUD label and the final score leave
    // their text untouched.
    const std::pair<const char*, const char*> languages[] = {
        {"ING", "Score 4321"}, {"ES", "Puntuación 4321"}, {"FR", "Score 4321"}};
    for (const auto& [code, expected] : languages) {
        SCOPED_TRACE(code);
        HUDTextLanguageController::idiomaDelJuego = code;
        frame();
        EXPECT_EQ(score->text, expected);
    }

    // Just "Original" selects its own marker; any other name, such as "Hard", shows the normal
    // one. Exactly one of the two is active each time.
    const std::pair<const char*, bool> difficulties[] = {{"Original", true}, {"Normal", false}, {"Hard", false}};
    for (const auto& [name, isOriginal] : difficulties) {
        SCOPED_TRACE(name);
        QelNewGameMenuController::dificultadActual = name;
        frame();
        EXPECT_EQ(original->activeSelf(), isOriginal);
        EXPECT_EQ(normal->activeSelf(), !isOriginal);
    }

    // Restarting costs a life: with the last one, the button is gone.
    const std::pair<int, bool> lifeCases[] = {{1, false}, {2, true}, {0, false}, {5, true}};
    for (const auto& [left, shown] : lifeCases) {
        SCOPED_TRACE(left);
        GameController::vidasActualesJugador = left;
        frame();
        EXPECT_EQ(restart->activeSelf(), shown);
    }
}

TEST_F(PauseMenuControllerTest, TheAppInTheBackgroundPausesAssoonAsTheMenuMayOpenAndStaysPausedAfter) {
    load();
    gc->bloquearMenuPausa = true;
    // Focus is lost while the menu is locked and does not change again before the lock opens. The
    // menu must therefore look at the focus state on later frames, not just at the moment it is
    // lost.
    Application::focused = false;
    frame();
    EXPECT_FALSE(PauseMenuController::pauseMenuEnabled); // still in the entry flight
    gc->bloquearMenuPausa = false;
    frame();
    EXPECT_TRUE(PauseMenuController::pauseMenuEnabled);
    EXPECT_TRUE(AudioListener::pause);

    Application::focused = true;
    // Getting focus back must not resume the game by itself; the player does that.
    frames(3);
    EXPECT_TRUE(PauseMenuController::pauseMenuEnabled);
    EXPECT_TRUE(panel()->activeSelf());
    menu->ResumeGame();
    // Several frames, to show that the focus check does not open the menu again after resuming.
    frames(3);
    expectClosed();
}

TEST_F(PauseMenuControllerTest, ExitFadesOutToTheMainMenuAtDoubleSpeedWithoutSaving) {
    load();
    // Any value other than 0 will do, so that the reset made by leaving can be seen.
    MasterDialogController::checkpointActual = 79;
    menu->ActivaMenuPause();
    // No frame runs after this call, so everything checked below must be done inside it, including
    // handing the scene name to the fade.
    menu->ExitGame();
    EXPECT_EQ(change->nombreESCENANueva, "TestMainMenu");
    EXPECT_EQ(MasterDialogController::checkpointActual, 0.0f);
    // Time runs again although the menu flag stays set, so the flag and the time scale do not go
    // together during the exit.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(panel()->activeSelf());
    EXPECT_TRUE(PauseMenuController::pauseMenuEnabled); // the main menu clears it
    // The stage's fade takes it from here, fast, to the menu.
    EXPECT_TRUE(fade->doblevelocidad);
    // Both of the fade's destinations get the menu's name, so whichever one it uses leads to the
    // same scene.
    EXPECT_EQ(fade->escenaAlMorir, "TestMainMenu");
    EXPECT_EQ(fade->escenaMuerteDefinitiva, "TestMainMenu");
    EXPECT_TRUE(fade->finDelJuego);
    // The log must hold no save message, since leaving this way does not store progress.
    EXPECT_FALSE(Log::contains("Datos Guardados"));
}

// With nothing to change the scene, the exit must stop before it undoes the pause: the panel stays
// up, time stays at 0 and the application is not asked to quit. The player can still resume.
TEST_F(PauseMenuControllerTest, ExitWithoutASceneChangerDoesNothing) {
    load(false);
    menu->ActivaMenuPause();
    menu->ExitGame();
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(Application::quitRequested);
}
