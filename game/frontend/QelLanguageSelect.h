// The first-run language screen: English or Spanish, each choice written to the save at once.
#pragma once

#include "engine/core/Component.h"
#include "game/frontend/QelSettingsMenuController.h"

#include <string>

class Text;

class QelLanguageSelect : public Component {
public:
    Ref<AudioSource> audioAceptar1;
    Ref<AudioSource> audioAceptar2;
    Ref<AudioSource> audioCancelar;
    bool activaSettings = false;
    AnimatorRefs animMostrarMenusSettings; // bool "mostrarMenu"
    float tempSettings = 0.5f;             // the panels show once it has counted down to 0
    Ref<Button> buttonEnglish;
    Ref<Button> buttonSpanish;
    Ref<Text> textLanguageSelected;
    Ref<SaveScript> scriptDeGuardado;
    // The line under the buttons in each language, from the scene's texts.
    std::string textoIdiomaIngles;
    std::string textoIdiomaEspanol;

    void onStart() override;
    void onFrame() override;

    // Bound to the two language buttons.
    void buttonActivaLanguageEnglish();
    void buttonActivaLanguageSpanish();

private:
    void actualizaBotones();
};
