// The settings panel: language, hero look, clearing the saved game; every change is written to the save at once.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#include <vector>

#define QEL_SHARED_QelSettingsMenuController(X) \
    X(QelSettingsMenuController, bool, ClassicDogSelected, false)

class Animator;
class AudioSource;
class Button;
class SaveScript;

using AnimatorRefs = std::vector<Ref<Animator>>;

class QelSettingsMenuController : public Component {
public:
    QEL_SHARED_QelSettingsMenuController(QEL_DECLARE_SHARED)

    Ref<AudioSource> audioAceptar1;
    Ref<AudioSource> audioAceptar2;
    Ref<AudioSource> audioCancelar;
    bool activaSettings = false;
    AnimatorRefs animMostrarMenusSettings; // bool "mostrarMenu"
    // The hosting menu's settings-mode timer, written by the menu each frame: the panels show at 0 or below.
    float tempSettings = 0.5f;
    Ref<Button> buttonEnglish;
    Ref<Button> buttonSpanish;
    Ref<Button> buttonClearData;
    Ref<SaveScript> scriptDeGuardado;
    AnimatorRefs botonZonaTest; // development builds only
    AnimatorRefs animMostrarMenuSelectDogSkin;
    Ref<Button> buttonNewDogSkin;
    Ref<Button> buttonCLASSICDogSkin;

    void onEnable() override;
    void onFrame() override;

    // Bound to the panel's buttons.
    void buttonActivaLanguageEnglish();
    void buttonActivaLanguageSpanish();
    void buttonClearSavedData();
    void buttonActivaNewDogSkin();
    void buttonActivaCLASSICDogSkin();

    // Writes the preferences: over the saved game when one was found, else into a file with no saved game.
    static void guardaPreferencias(SaveScript* save);
    // Sets the language ("ING" or "ES") and stores it, with the accept sound; false when it was the language already.
    static bool cambiaIdioma(const char* idioma, AudioSource* sonido, SaveScript* save);
    // Sets "mostrarMenu" on every animator of the set that is present, active and enabled.
    static void muestraPaneles(const AnimatorRefs& paneles, bool mostrar);
    // Stops and plays again, when present.
    static void reinicia(AudioSource* sonido);

private:
    void actualizaBotones();
};
