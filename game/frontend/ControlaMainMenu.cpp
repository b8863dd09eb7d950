/*
 * Resets the pause flag, audio pause and time scale on creation, since they are global and may
 * carry over from an earlier scene, then switches both menu controllers on or off according to the
 * fade's alpha.
 */
#include "game/frontend/ControlaMainMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/QelIntroMainMenuController.h"
#include "game/frontend/QelNewGameMenuController.h"

void ControlaMainMenu::onCreate() {
    Application::setTargetFrameRate(60);
    PauseMenuController::pauseMenuEnabled = false;
    AudioListener::pause = false;
    Time::setTimeScale(1);
}

void ControlaMainMenu::onStart() { sigueFundido(); }

void ControlaMainMenu::onFrame() { sigueFundido(); }

// A scene with no fade counts as faded in.
void ControlaMainMenu::sigueFundido() {
    const FadeScene* fade = scriptFadeCanvasController.get();
    // A finished fade-in leaves alpha at -1 or 0, and both pass as clear. A later fade-out raises
    // it again, which disables the menus once more.
    const bool quieto = fade && fade->alpha > 0;
    if (QelIntroMainMenuController* menu = scriptIntroMainMenu.get()) menu->setEnabled(!quieto);
    if (QelNewGameMenuController* ng = scriptNewGameController.get()) ng->setEnabled(!quieto);
}
