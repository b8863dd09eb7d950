/*
 * Polls rather than waits for events: while activaSettings is set, each frame derives panel
 * visibility from tempSettings and recomputes which buttons respond. The button handlers change a
 * shared value, the language or ClassicDogSelected, then store it through guardaPreferencias and
 * refresh the buttons. The value has to change before the save call, so that the save is made with
 * the new choice. The static helpers keep no state of their own, so other menus can call them with
 * their own animators.
 */
#include "game/frontend/QelSettingsMenuController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/persistence/SaveScript.h"

namespace {
bool lookUnlocked() { return FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal; }

void setInteractable(const Ref<Button>& b, bool on) {
    if (Button* button = b.get()) button->interactable = on;
}
} // namespace

void QelSettingsMenuController::reinicia(AudioSource* sonido) {
    if (!sonido) return;
    sonido->stop();
    sonido->play();
}

// Branches on whether a saved game was detected, so a preference change without one does not go
// through SaveData. With a null save the new value stays in memory only.
void QelSettingsMenuController::guardaPreferencias(SaveScript* save) {
    if (!save) return;
    if (save->detectadaPartidaGuardada) save->SaveData();
    else save->ClearSavedData();
}

bool QelSettingsMenuController::cambiaIdioma(const char* idioma, AudioSource* sonido, SaveScript* save) {
    if (HUDTextLanguageController::idiomaDelJuego == idioma) return false;
    reinicia(sonido);
    HUDTextLanguageController::idiomaDelJuego = idioma;
    guardaPreferencias(save);
    return true;
}

void QelSettingsMenuController::muestraPaneles(const AnimatorRefs& paneles, bool mostrar) {
    // Inactive or disabled animators are skipped, but calling this every frame lets them catch up
    // once they are active again.
    for (const Ref<Animator>& r : paneles)
        if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->setBool("mostrarMenu", mostrar);
}

void QelSettingsMenuController::onEnable() {
    actualizaBotones();
    activaSettings = true;
}

void QelSettingsMenuController::onFrame() {
    if (!activaSettings) return;
    const bool mostrar = tempSettings <= 0;
    muestraPaneles(animMostrarMenusSettings, mostrar);
    // While the look is locked these panels are left untouched, neither shown nor hidden.
    if (lookUnlocked()) muestraPaneles(animMostrarMenuSelectDogSkin, mostrar);
    if (Application::isDevelopmentBuild()) muestraPaneles(botonZonaTest, mostrar);
    actualizaBotones();
}

void QelSettingsMenuController::actualizaBotones() {
    const std::string& idioma = HUDTextLanguageController::idiomaDelJuego;
    // The button of the current language is the one turned off: with "ES", English responds and
    // Spanish does not.
    setInteractable(buttonEnglish, idioma != "ING");
    setInteractable(buttonSpanish, idioma != "ES");
    SaveScript* save = scriptDeGuardado.get();
    setInteractable(buttonClearData, save && save->detectadaPartidaGuardada);
    // Exactly one look button responds once unlocked; before that both keep the state they already
    // had.
    if (lookUnlocked()) {
        setInteractable(buttonCLASSICDogSkin, !ClassicDogSelected);
        setInteractable(buttonNewDogSkin, ClassicDogSelected);
    }
}

void QelSettingsMenuController::buttonActivaLanguageEnglish() {
    cambiaIdioma("ING", audioAceptar2.get(), scriptDeGuardado.get());
    actualizaBotones();
}

void QelSettingsMenuController::buttonActivaLanguageSpanish() {
    cambiaIdioma("ES", audioAceptar2.get(), scriptDeGuardado.get());
    actualizaBotones();
}

void QelSettingsMenuController::buttonClearSavedData() {
    SaveScript* save = scriptDeGuardado.get();
    // Checked here as well as on the button, so a call from elsewhere with no saved game does
    // nothing and makes no sound.
    if (!save || !save->detectadaPartidaGuardada) return;
    reinicia(audioAceptar1.get());
    save->ClearSavedData();
    save->LoadData(); // finds no saved game now, which turns the clear button off
    actualizaBotones();
}

// The look can only be changed once it has been won, whatever calls these.
void QelSettingsMenuController::buttonActivaNewDogSkin() {
    if (!lookUnlocked() || !ClassicDogSelected) return;
    reinicia(audioAceptar2.get());
    ClassicDogSelected = false;
    guardaPreferencias(scriptDeGuardado.get());
    actualizaBotones();
}

void QelSettingsMenuController::buttonActivaCLASSICDogSkin() {
    if (!lookUnlocked() || ClassicDogSelected) return;
    reinicia(audioAceptar2.get());
    ClassicDogSelected = true;
    guardaPreferencias(scriptDeGuardado.get());
    actualizaBotones();
}
