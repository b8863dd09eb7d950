/*
 * Caches the Text on its own object and polls the shared language code, so nobody has to announce
 * a change.
 */
#include "game/core/HUDTextLanguageController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"

void HUDTextLanguageController::onStart() {
    textoModificar = getComponent<Text>();
    preparaIdiomaJuego();
}

void HUDTextLanguageController::onFrame() { preparaIdiomaJuego(); }

void HUDTextLanguageController::preparaIdiomaJuego() {
    Text* text = textoModificar.get();
    if (!text) return;
    const std::string* wanted = nullptr;
    // Nothing restores an earlier text: a switch from "ES" to "ING" with textoING empty keeps the
    // Spanish words.
    if (idiomaDelJuego == "ES" && !textoES.empty()) wanted = &textoES;
    else if (idiomaDelJuego == "ING" && !textoING.empty()) wanted = &textoING;
    // Compared first, so steady frames copy nothing.
    if (wanted && text->text != *wanted) text->text = *wanted;
}
