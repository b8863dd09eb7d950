// The results screen: the reveal, the count of what is left into score (the figures add up to the score shown),
// the prompt only once everything is converted, and the reward route only on a first completion.
#include "tests/support/GameFixture.h"

#include "engine/presentation/AnimatorBuilder.h"
#include "engine/ui/Widgets.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/SavedGameStatsController.h"

#include <cmath>
#include <string>

namespace {
// Checks how the results screen reveals its panels, turns the remaining health, lives and energy
// into score, and then offers the way out. The figures are static fields of GameController that
// outlive a scene, so the tests set them before load() and read them back after the count. Some
// tests start the sequence with activaPantallaResultados(), which goes through the reveal first;
// others set contAparicionResults to 0, so that the count begins at once.
const AnimatorController& scoreFlag() {
    // Static because the animators keep its address through their controller pointer, so it has to
    // outlive every scene that load() builds.
    static const AnimatorController c = AnimatorBuilder("Panel").boolParam("muestraScore").state("Idle").build();
    return c;
}
} // namespace

class FinalResultsScreenControllerTest : public GameFixture {
protected:
    FinalResultsScreenController* results = nullptr;
    Animator* panels[5] = {};
    Animator* prompt = nullptr;
    DoubleTapDetect* leave = nullptr;
    DoubleTapDetect* skip = nullptr;
    ChangeScene* change = nullptr;
    Text* score = nullptr;
    Text* lives = nullptr;
    GameObject* normalBadge = nullptr;
    GameObject* originalBadge = nullptr;

    // Builds a fresh scene and runs one frame, so the first activation has already read the
    // difficulty, the language, the score and the completion flags when it returns. A test must
    // set these before calling load(); each call also replaces the pointers held by the fixture.
    void load() {
        loadScene([this](Scene& s) {
            GameObject& g = s.create("Results");
            results = &g.addComponent<FinalResultsScreenController>();
            auto anim = [&s](const char* name) {
                auto& a = s.create(name).addComponent<Animator>();
                a.controller = &scoreFlag();
                return &a;
            };
            const char* names[5] = {"Title", "Difficulty", "Dog", "Allies", "Score"};
            for (int i = 0; i < 5; ++i) panels[i] = anim(names[i]);
            results->animadorTitulo = panels[0];
            results->animDifficulty = panels[1];
            results->animadorDogStats = panels[2];
            results->animadorAllyStats = panels[3];
            results->animadorPuntuacion = panels[4];
            prompt = anim("Prompt");
            results->TapToSkipResults = prompt;
            normalBadge = &s.create("Normal");
            originalBadge = &s.create("Original");
            results->selectedNormalDif = normalBadge;
            results->selectedOriginalDif = originalBadge;
            leave = &s.create("Leave").addComponent<DoubleTapDetect>();
            skip = &s.create("Skip").addComponent<DoubleTapDetect>();
            results->scriptFinalizarMenu = leave;
            results->scriptSaltarEnding = skip;
            results->historyTapToSkip = &skip->gameObject();
            change = &s.create("ChangeScene").addComponent<ChangeScene>();
            change->nombreESCENANueva = "QelMainMenu";
            results->scriptCambioEscena = change;
            score = &s.create("ScoreText").addComponent<Text>();
            lives = &s.create("LivesText").addComponent<Text>();
            results->ResultsScoreText = score;
            results->ResultsLiveText = lives;
            results->ResultsDogSlider = &s.create("DogBar").addComponent<Slider>();
        });
        frame();
    }

    // Writes the figures that the screen will count down, giving all three allies the same energy.
    // That is why the expected energy bonus is always three times that of one ally. A finished
    // count leaves these figures at or below zero, so they must be written again before the next
    // load().
    void figures(float health, int lifes, float energy, int points) {
        GameController::MainPlayerHealth = health;
        GameController::vidasActualesJugador = lifes;
        GameController::energiaActualCAT = GameController::energiaActualRIZO = GameController::energiaActualHAWK =
            energy;
        GameController::puntuacionJugador = points;
    }

    // Seconds until the prompt shows, or -1 within `limit`.
    float untilPrompt(float limit) {
        // The flag is read before each frame is run, so i is the number of frames already played
        // and i / 60 is the time since the call. A prompt that is already showing gives 0, which
        // is why callers compare with 0 and treat -1 as a timeout.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (prompt->getBool("muestraScore")) return static_cast<float>(i) / 60.0f;
            frame();
        }
        return -1;
    }
};

TEST_F(FinalResultsScreenControllerTest, PanelsRevealInOrderHalfASecondApart) {
    load();
    results->activaPantallaResultados();
    const float expected[5] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}; // seconds after the hand-over
    // A value of -1 means not seen yet, so only the first frame on which a panel shows is noted. A
    // panel that never shows keeps -1 and fails the comparison below. The loop of 150 frames lasts
    // 2.5 s, half a second past the last expected reveal.
    float shownAt[5] = {-1, -1, -1, -1, -1};
    for (int i = 1; i <= 150; ++i) {
        frame();
        for (int p = 0; p < 5; ++p)
            if (shownAt[p] < 0 && panels[p]->getBool("muestraScore")) shownAt[p] = static_cast<float>(i) / 60.0f;
    }
    for (int p = 0; p < 5; ++p) EXPECT_NEAR(shownAt[p], expected[p], 1.5f / 60.0f) << p;
    EXPECT_FALSE(skip->enabled());
}

TEST_F(FinalResultsScreenControllerTest, NothingIsCountedBeforeTheEndingHandsOver) {
    figures(6, 3, 4, 1000);
    load();
    // Well past the 5.5 s that a run with nothing to count takes from the hand-over to the prompt,
    // so a sequence that started by itself would show up here.
    runSeconds(10);
    EXPECT_EQ(GameController::puntuacionJugador, 1000);
    EXPECT_FLOAT_EQ(GameController::MainPlayerHealth, 6);
    EXPECT_FALSE(panels[0]->getBool("muestraScore"));
    EXPECT_FALSE(leave->enabled());
}

// Whatever is left, the score shown at the end is the score before plus the table's bonus: one step for each whole
// tenth of health or energy and one for what is left of a tenth (bonuses worked out by hand).
TEST_F(FinalResultsScreenControllerTest, TheFiguresAddUpToTheScoreShown) {
    struct Case {
        const char* dificultad;
        float health;
        int lifes;
        float energy;
        int points;
        int bonus;
    } cases[] = {
        {"Normal", 6, 3, 4, 12345, 60 * 100 + 3 * 6000 + 3 * 40 * 200},
        {"Normal", 3.5f, 3, 4, 22345, 45500}, // a whole run's figures
        {"Normal", 2.5f, 1, 0.35f, 0, 25 * 100 + 6000 + 3 * 4 * 200},
        {"Normal", 0, 2, 1.0f, 50, 2 * 6000 + 3 * 10 * 200},
        {"Original", 0.001f, 5, 4, 10000, 5000 + 5 * 18000 + 3 * 40 * 5000},
        {"Original", 1.0f, 2, 0.7f, 0, 10 * 5000 + 2 * 18000 + 3 * 7 * 5000},
        {"Original", 0, 0, 0, 777, 0},
    };
    // Each case loads a new scene, but the difficulty, language and figures are static and would
    // carry over from the case before, so they are all written again first. The third case shows
    // the rounding: energy 0.35 is three whole tenths and a rest, so four steps for each of three
    // allies, 3 * 4 * 200 = 2400.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dificultad) + " health " + std::to_string(c.health) + " energy " +
                     std::to_string(c.energy));
        QelNewGameMenuController::dificultadActual = c.dificultad;
        HUDTextLanguageController::idiomaDelJuego = "ING";
        figures(c.health, c.lifes, c.energy, c.points);
        load();
        results->activaPantallaResultados();
        // The checks below hold only once the count is over, so a prompt that does not come within
        // 30 s ends the test here instead of comparing half-counted figures.
        ASSERT_GE(untilPrompt(30), 0);
        // For the second case this is 22345 + 45500 = 67845, where the bonus is 35 * 100 for
        // health, 3 * 6000 for lives and 3 * 40 * 200 for energy.
        const int want = c.points + c.bonus;
        EXPECT_EQ(GameController::puntuacionJugador, want);
        EXPECT_EQ(score->text, "FINAL SCORE " + std::to_string(want));
        EXPECT_EQ(lives->text, "x 0");
        EXPECT_LE(GameController::MainPlayerHealth, 0);
        EXPECT_LE(GameController::energiaActualHAWK, 0);
        EXPECT_TRUE(leave->enabled());
    }
}

TEST_F(FinalResultsScreenControllerTest, OneHealthStepOnOriginalIsWorth5000AndGoesBelowZero) {
    QelNewGameMenuController::dificultadActual = "Original";
    figures(0.001f, 0, 0, 0);
    load();
    // Skips the reveal, so the very next frame takes the first step. That step removes a whole
    // tenth although only 0.001 is left: 0.001 - 0.1 = -0.099, and the full 5000 points are still
    // paid.
    results->contAparicionResults = 0;
    frame();
    EXPECT_EQ(GameController::puntuacionJugador, 5000);
    EXPECT_LT(GameController::MainPlayerHealth, 0);
    EXPECT_TRUE(originalBadge->activeSelf());
    EXPECT_FALSE(normalBadge->activeSelf());
}

TEST_F(FinalResultsScreenControllerTest, ThePromptWaitsForEveryFigure) {
    // Nothing left: the prompt shows as soon as the bonus countdown reaches 0, 3 s after the reveal.
    figures(0, 0, 0, 0);
    load();
    results->activaPantallaResultados();
    // The 3 s countdown comes on top of the 2.5 s that pass between the hand-over and the start of
    // the count, which makes 5.5 s. The tolerance is two frames.
    EXPECT_NEAR(untilPrompt(10), 5.5f, 2.0f / 60.0f);

    // Lives left past the countdown's end hold the prompt back: 30 lives, one a tenth of a second from 1.25 s.
    // Energy that is not a multiple of 0.1 ends slightly below 0.
    figures(0, 30, 0.05f, 0);
    load();
    results->contAparicionResults = 0;
    // From 1.25 s to 3.5 s there is time for about 22 lives at one per tenth of a second, so some
    // of the 30 are still there although the countdown of 3 s has run out.
    runSeconds(3.5f);
    EXPECT_GT(GameController::vidasActualesJugador, 0);
    EXPECT_FALSE(prompt->getBool("muestraScore"));
    // One step is enough for this energy and leaves 0.05 - 0.1 = -0.05, so code that waits for the
    // figures must test for zero or less and not for exactly zero.
    EXPECT_LT(GameController::energiaActualCAT, 0);
    EXPECT_GT(GameController::energiaActualCAT, -0.1f);
    // Shown on the frame the last life goes.
    int lastLifeFrame = -1;
    // The prompt and the last life are compared on every frame, so a prompt that is one frame
    // early or late fails. The limit of 300 frames keeps a prompt that never shows from hanging
    // the test.
    for (int i = 0; i < 300 && !prompt->getBool("muestraScore"); ++i) {
        frame();
        if (GameController::vidasActualesJugador == 0 && lastLifeFrame < 0) lastLifeFrame = i;
        EXPECT_EQ(prompt->getBool("muestraScore"), GameController::vidasActualesJugador == 0) << i;
    }
    EXPECT_GE(lastLifeFrame, 0);
}

TEST_F(FinalResultsScreenControllerTest, LivesGoOneEveryTenthOfASecondFromOneAndAQuarterSeconds) {
    figures(0, 5, 0, 0);
    load();
    results->contAparicionResults = 0;
    // The three checks fall at about 1.2 s, 1.55 s and 1.85 s. Three lives go between the last
    // two, one for each tenth of the 0.3 s.
    runSeconds(1.2f);
    EXPECT_EQ(GameController::vidasActualesJugador, 5);
    runSeconds(0.2f + 0.15f); // the first waits out contRestaVida's 0.15
    EXPECT_EQ(GameController::vidasActualesJugador, 4);
    runSeconds(0.3f);
    EXPECT_EQ(GameController::vidasActualesJugador, 1);
}

// The reward scene is next when the completion flag of the difficulty just played is set and its
// reward has not been shown yet. Flags of the other difficulty do not count, and a difficulty that
// is neither of the two goes to the main menu even with both flags set.
TEST_F(FinalResultsScreenControllerTest, TheRewardRouteOnlyOnAFirstCompletion) {
    struct Case {
        const char* dificultad;
        bool normalDone, originalDone;     // first-completion flags
        bool normalShown, originalShown;   // the main menu has recorded the reward as shown
        const char* next;
    } cases[] = {
        {"Normal", true, false, false, false, "QelRewardScene"},
        {"Normal", true, false, true, false, "QelMainMenu"},  // a second completion
        {"Normal", false, true, false, false, "QelMainMenu"}, // only Original was finished
        {"Original", false, true, false, false, "QelRewardScene"},
        {"Original", true, true, false, true, "QelMainMenu"},
        {"Original", true, false, false, false, "QelMainMenu"},
        {"Other", true, true, false, false, "QelMainMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dificultad) + " -> " + c.next);
        QelNewGameMenuController::dificultadActual = c.dificultad;
        FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = c.normalDone;
        FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal = c.originalDone;
        SavedGameStatsController::RewardScreenPrologueCompletadoNORMAL = c.normalShown;
        SavedGameStatsController::RewardScreenPrologueCompletadoORIGINAL = c.originalShown;
        // Without this the message logged by an earlier reward case would still be found in a
        // later case that leads to the main menu.
        Log::clear();
        load();
        EXPECT_EQ(change->nombreESCENANueva, c.next);
        EXPECT_EQ(Log::contains("La siguiente escena tiene premio"), std::string(c.next) == "QelRewardScene");
    }
}

TEST_F(FinalResultsScreenControllerTest, SkippingTheStoryIsOfferedUntilTheResults) {
    load();
    EXPECT_FALSE(skip->enabled());
    EXPECT_FALSE(skip->gameObject().activeSelf());
    results->permiteEsquivarHistoria();
    EXPECT_TRUE(skip->enabled());
    EXPECT_TRUE(skip->gameObject().activeSelf());
    // The offer is withdrawn once the results begin; one frame is run before looking, and it is
    // the whole object that is then inactive.
    results->activaPantallaResultados();
    frame();
    EXPECT_FALSE(skip->gameObject().activeSelf());
}

TEST_F(FinalResultsScreenControllerTest, TheScoreLineFollowsTheLanguage) {
    HUDTextLanguageController::idiomaDelJuego = "ES";
    GameController::puntuacionJugador = 42;
    load();
    EXPECT_EQ(score->text, "Puntuación Final 42");
}
