/*
 * Gives a game object's text widget both versions of a line and shows one at once; any language
 * value but "ES" picks the ing version.
 */
#include "content/scenes/HudLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/core/HUDTextLanguageController.h"

Text& followLanguage(GameObject& g, const SceneText& line) {
    Text* text = g.getComponent<Text>();
    if (!text) text = &g.addComponent<Text>();
    auto& lang = g.addComponent<HUDTextLanguageController>();
    lang.textoING = line.ing;
    lang.textoES = line.es;
    text->text = HUDTextLanguageController::idiomaDelJuego == "ES" ? line.es : line.ing;
    return *text;
}
