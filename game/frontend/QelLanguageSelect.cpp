/*
 * Makes English the language at start and then lets two buttons change it. The shared
 * idiomaDelJuego is the state everything follows: the buttons and the text line are worked out
 * from it after each press and again every frame, so a change from elsewhere shows as well.
 */
#include "game/frontend/QelLanguageSelect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/persistence/SaveScript.h"

// Writing the save at once means the next start finds it and goes straight to the main menu.
void QelLanguageSelect::onStart() {
    // Set before the preferences are saved, which comes next.
    HUDTextLanguageController::idiomaDelJuego = "ING";
    QelSettingsMenuController::guardaPreferencias(scriptDeGuardado.get());
    actualizaBotones();
    activaSettings = true;
}

void QelLanguageSelect::onFrame() {
    if (!activaSettings) return;
    tempSettings -= Time::deltaTime();
    QelSettingsMenuController::muestraPaneles(animMostrarMenusSettings, tempSettings <= 0);
    actualizaBotones();
}

void QelLanguageSelect::actualizaBotones() {
    // Any value other than "ING" is treated as Spanish.
    const bool ingles = HUDTextLanguageController::idiomaDelJuego == "ING";
    // The current language's button is disabled, leaving the other one to press.
    if (Button* b = buttonEnglish.get()) b->interactable = !ingles;
    if (Button* b = buttonSpanish.get()) b->interactable = ingles;
    if (Text* t = textLanguageSelected.get()) t->text = ingles ? textoIdiomaIngles : textoIdiomaEspanol;
}

void QelLanguageSelect::buttonActivaLanguageEnglish() {
    QelSettingsMenuController::cambiaIdioma("ING", audioAceptar2.get(), scriptDeGuardado.get());
    actualizaBotones();
}

void QelLanguageSelect::buttonActivaLanguageSpanish() {
    QelSettingsMenuController::cambiaIdioma("ES", audioAceptar2.get(), scriptDeGuardado.get());
    actualizaBotones();
}
