/*
 * Serves the splash and game-over texts, either as an entry with both languages or as one string
 * in the language being played. frontEndText builds on frontEndLine and adds the choice of
 * language.
 */
#include "content/texts/FrontEndTexts.h"

#include "game/core/HUDTextLanguageController.h"

namespace {
constexpr SceneText kFrontEndTexts[] = {
    {"splash.saveCannotBeRead", "YOUR SAVE FILE CANNOT BE READ. THE GAME WILL NOT SAVE, SO THAT FILE IS KEPT AS IT IS:",
     "NO SE PUEDE LEER TU PARTIDA GUARDADA. EL JUEGO NO GUARDARÁ, ASÍ QUE ESE ARCHIVO QUEDA TAL CUAL:"},
    {"gameover.title", "GAME OVER", "FIN DE LA PARTIDA"},
    {"gameover.line", "The squadron flies home without you.", "El escuadrón vuelve a casa sin ti."},
    // The farewells: one wingman's, picked at random.
    {"G-Cat", "Rest now, DOG. We'll take it from here.", "Descansa, DOG. Nosotros seguimos."},
    {"G-Hawk", "We'll fly again, partner.", "Volveremos a volar, compañero."},
    {"G-Rizo", "DOG... I'll miss you!", "DOG... ¡te echaré de menos!"},
};
} // namespace

std::span<const SceneText> frontEndTexts() { return kFrontEndTexts; }

const SceneText& frontEndLine(std::string_view key) { return findSceneText(kFrontEndTexts, key, "front-end"); }

std::string frontEndText(std::string_view key) {
    const SceneText& t = frontEndLine(key);
    // Only the fallback entry has an empty key, so this tells an unknown key from a found one;
    // frontEndText("foo") logs a warning and returns "foo".
    if (!*t.key) return std::string(key);
    return HUDTextLanguageController::idiomaDelJuego == "ES" ? t.es : t.ing;
}
