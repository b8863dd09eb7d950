/*
 * Holds a pause as three shared settings: the pauseMenuEnabled flag that other components poll,
 * the audio listener's pause and a time scale of 0. ActivaMenuPause sets them and ResumeGame
 * undoes them; RestartLevel goes through ResumeGame, while ExitGame undoes only part on its way
 * out. Each frame refreshes the panel's figures, then handles Escape, then the loss of focus.
 */
#include "game/core/PauseMenuController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/story/MasterDialogController.h"

#include <charconv>
#include <cstring>

namespace {
// Writes `prefix` and `n` into `t` only when the text differs: the panel refreshes every paused frame.
void showNumber(Text& t, const char* prefix, int n) {
    // The copy of the prefix is not bounded, so prefixes must stay short. The longest used,
    // "Puntuación ", takes 12 bytes in UTF-8 and an int at most 11 characters, 23 of the 48 in
    // all.
    char buf[48];
    size_t len = std::strlen(prefix);
    std::memcpy(buf, prefix, len);
    auto res = std::to_chars(buf + len, buf + sizeof(buf), n);
    size_t total = static_cast<size_t>(res.ptr - buf);
    if (t.text.size() != total || t.text.compare(0, total, buf, total) != 0) t.text.assign(buf, total);
}

// The maximum goes in first, so the value is never set against the previous maximum.
void showBar(Slider* bar, float maximum, float value) {
    if (!bar) return;
    bar->setMaxValue(maximum);
    bar->setValue(value);
}
} // namespace

// The flag, the time scale and the listener's pause do not belong to one scene, so a stage starts
// by clearing whatever an earlier one left set.
void PauseMenuController::onStart() {
    controlaStatsMenuPausa();
    ResumeGame();
}

void PauseMenuController::onFrame() {
    controlaStatsMenuPausa();
    controlaTeclaPausa();
    controlaSegundoPlano();
}

void PauseMenuController::controlaTeclaPausa() {
    if (!Input::getKeyDown(Key::Escape)) return;
    if (pauseMenuEnabled) ResumeGame();
    else ActivaMenuPause();
}

// Away from the screen the game must not run on: it pauses as soon as the menu may open, and the menu stays
// open when the app comes back, for the player to resume.
void PauseMenuController::controlaSegundoPlano() {
    if (!Application::focused && !pauseMenuEnabled) ActivaMenuPause();
}

void PauseMenuController::ActivaMenuPause() {
    // The menu stays shut once the player is dead, while this component is inactive, or while the
    // game controller blocks it. A missing game controller does not block it.
    if (GameController::muerteJugador || !isActiveAndEnabled()) return;
    GameController* gc = scriptGameController.get();
    if (gc && gc->bloquearMenuPausa) return;

    pauseMenuEnabled = true;
    AudioListener::pause = true;
    Time::setTimeScale(0);
    if (GameObject* panel = pauseCanvas.get()) {
        panel->setActive(true);
        if (auto* sound = panel->getComponent<AudioSource>()) {
            // The listener has just been paused, which would silence the panel's own sound too
            // without this exemption.
            sound->ignoreListenerPause = true;
            sound->play();
        }
    }
}

void PauseMenuController::ResumeGame() {
    AudioListener::pause = false;
    if (GameObject* panel = pauseCanvas.get()) panel->setActive(false);
    Time::setTimeScale(1);
    pauseMenuEnabled = false;
}

void PauseMenuController::RestartLevel() {
    // Clears the pause before the restart, so the new attempt does not begin with time stopped or
    // the flag set.
    ResumeGame();
    if (GameController* gc = scriptGameController.get()) gc->restartLevel();
}

void PauseMenuController::ExitGame() {
    ChangeScene* change = scriptChangeScene.get();
    // Checked before anything is touched: with no scene changer the game simply stays paused.
    if (!change) return;
    if (GameObject* panel = pauseCanvas.get()) panel->setActive(false);
    // Time runs again while pauseMenuEnabled stays true, so components that test the flag keep
    // still during the way out.
    Time::setTimeScale(1);
    if (FadeScene* fade = change->scriptFadeFinal.get()) fade->doblevelocidad = true;
    change->nombreESCENANueva = nombreMenuPrincipal;
    // Forgets the checkpoint in memory (the saved game keeps its own) and fades out to the menu. The pause flag is
    // left for the main menu to clear.
    change->activaFinDelJuego();
}

void PauseMenuController::controlaStatsMenuPausa() {
    controlaDificultadSeleccionada();
    restartButtonController();
    showBar(PauseDogSlider.get(), GameController::MAXMainPlayerHealth, GameController::MainPlayerHealth);
    showBar(PauseCatSlider.get(), GameController::MAXenergiaActualCAT, GameController::energiaActualCAT);
    showBar(PauseRizoSlider.get(), GameController::MAXenergiaActualRIZO, GameController::energiaActualRIZO);
    showBar(PauseHawkSlider.get(), GameController::MAXenergiaActualHAWK, GameController::energiaActualHAWK);
    if (Text* score = PauseScoreText.get())
        showNumber(*score, HUDTextLanguageController::idiomaDelJuego == "ES" ? "Puntuación " : "Score ",
                   GameController::puntuacionJugador);
    if (Text* lives = PauseLiveText.get()) showNumber(*lives, "x ", GameController::vidasActualesJugador);
}

void PauseMenuController::controlaDificultadSeleccionada() {
    // Exactly one of the two marks is lit; any value other than "Original" counts as normal.
    bool original = QelNewGameMenuController::dificultadActual == "Original";
    if (GameObject* mark = selectedOriginalDif.get()) mark->setActive(original);
    if (GameObject* mark = selectedNormalDif.get()) mark->setActive(!original);
}

void PauseMenuController::restartButtonController() {
    // Offered from 2 lives up; on the last life the button is hidden.
    if (GameObject* button = restartLevelButton.get()) button->setActive(GameController::vidasActualesJugador > 1);
}
