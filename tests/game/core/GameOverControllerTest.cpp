// The final game over: the final score in the game's language, then after three seconds the farewell the roll picks.
#include "tests/support/GameFixture.h"

#include "game/core/GameController.h"
#include "game/core/GameOverController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/story/DialogController.h"

// Builds a scene with a score text and three dialog controllers, wires them into the game-over
// controller and runs one frame. The tests then read back the text, the dialog chosen for a given
// roll, and each dialog's counter. Language and score are shared statics, so they must be set
// before the scene loads.
class GameOverControllerTest : public GameFixture {
protected:
    GameOverController* over = nullptr;
    Text* score = nullptr;

    void load() {
        loadScene([this](Scene& s) {
            GameObject& g = s.create("GameOver");
            over = &g.addComponent<GameOverController>();
            score = &s.create("Score").addComponent<Text>();
            score->text = "unset";
            over->puntuacionFinalJugador = score;
            over->CatDialogoGameOver = &s.create("Cat").addComponent<DialogController>();
            over->HawkDialogoGameOver = &s.create("Hawk").addComponent<DialogController>();
            over->RizoDialogoGameOver = &s.create("Rizo").addComponent<DialogController>();
        });
        frame();
    }
};

// An unknown code such as "FR" writes nothing, so the "unset" put there by load survives.
TEST_F(GameOverControllerTest, TheFinalScoreIsWrittenInTheGamesLanguage) {
    struct Case {
        const char* idioma;
        const char* want;
    } cases[] = {{"ING", "Final Score: 1234"}, {"ES", "Puntuación Final: 1234"}, {"FR", "unset"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idioma);
        HUDTextLanguageController::idiomaDelJuego = c.idioma;
        GameController::puntuacionJugador = 1234;
        load();
        EXPECT_EQ(score->text, c.want);
    }
}

// The bands are closed below and open above: 32.9 is still Cat while 33 is Hawk, 65.9 is Hawk
// while 66 is Rizo, and 100 stays with Rizo.
TEST_F(GameOverControllerTest, TheRollPicksTheFarewell) {
    load();
    struct Case {
        float roll;
        DialogController* want;
    } cases[] = {{0, over->CatDialogoGameOver.get()},   {32.9f, over->CatDialogoGameOver.get()},
                 {33, over->HawkDialogoGameOver.get()}, {65.9f, over->HawkDialogoGameOver.get()},
                 {66, over->RizoDialogoGameOver.get()}, {100, over->RizoDialogoGameOver.get()}};
    for (const Case& c : cases) {
        over->randomDialogoGameOver = c.roll;
        EXPECT_EQ(over->dialogoElegido(), c.want) << c.roll;
    }
}

TEST_F(GameOverControllerTest, TheFarewellStartsAfterThreeSeconds) {
    load();
    // A roll of 50 lies between 33 and 66, so Hawk should speak and Cat's counter must stay at 0.
    over->randomDialogoGameOver = 50;
    DialogController* hawk = over->HawkDialogoGameOver.get();
    runSeconds(2.9f);
    EXPECT_FLOAT_EQ(hawk->contadorDialogo, 0.0f);
    // This brings the total to about 3.4 seconds, past the three-second wait, so the counter has
    // begun to move.
    runSeconds(0.5f);
    EXPECT_GT(hawk->contadorDialogo, 0.0f);
    EXPECT_FLOAT_EQ(over->CatDialogoGameOver->contadorDialogo, 0.0f);
}
