/*
 * Writes the final score once on start, in the language set at that moment, and draws the roll
 * that picks a farewell. The frames then run down the wait, which stands still while the pause
 * menu is open. Since the roll is kept in a field, every later frame asks for the same dialog.
 */
#include "game/core/GameOverController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/core/PauseMenuController.h"
#include "game/story/DialogController.h"

#include <string>

// The listener's pause is class-wide, so one set before this scene would otherwise carry over into
// it.
void GameOverController::onCreate() { AudioListener::pause = false; }

void GameOverController::onStart() {
    randomDialogoGameOver = Random::range(0.0f, 100.0f);
    Text* text = puntuacionFinalJugador.get();
    if (!text) return;
    const std::string score = std::to_string(GameController::puntuacionJugador);
    const std::string& idioma = HUDTextLanguageController::idiomaDelJuego;
    if (idioma == "ES") text->text = "Puntuación Final: " + score;
    else if (idioma == "ING") text->text = "Final Score: " + score;
}

DialogController* GameOverController::dialogoElegido() const {
    // A roll of exactly 33 already gives Hawk and exactly 66 gives Rizo. An unset reference comes
    // back as null, which onFrame skips.
    if (randomDialogoGameOver < 33) return CatDialogoGameOver.get();
    if (randomDialogoGameOver < 66) return HawkDialogoGameOver.get();
    return RizoDialogoGameOver.get();
}

void GameOverController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    contadorGameOver -= Time::deltaTime();
    if (contadorGameOver > 0) return;
    if (DialogController* d = dialogoElegido()) d->muestraDialogo();
}
