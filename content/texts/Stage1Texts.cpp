#include "content/texts/Stage1Texts.h"

#include "engine/core/Log.h"
#include "game/core/HUDTextLanguageController.h"

#include <string>

namespace {
constexpr SceneText kStage1Texts[] = {
    {"gameover.title", "GAME OVER", "FIN DE LA PARTIDA"},
    {"gameover.hint", "Your ship is lost", "Tu nave se ha perdido"},
    {"hud.checkpoint", "CHECKPOINT SAVED", "PUNTO DE CONTROL GUARDADO"},
    // The wingmen's farewells (hit, and time up) and RIZO's rescue, said by dialogs that their callers drive.
    {"dialog.retCAT", "I'm hit! Heading back to base.", "¡Me han dado! Vuelvo a la base."},
    {"dialog.retCAT.aux", "Fuel's low, I'm out. Good luck!", "Poco combustible, me voy. ¡Suerte!"},
    {"dialog.retHAWK", "Too much damage, HAWK out!", "Demasiados daños, ¡HAWK se retira!"},
    {"dialog.retHAWK.aux", "My time's up. Finish it, DOG!", "Se me acabó el tiempo. ¡Acaba tú, DOG!"},
    {"dialog.rizoSaved", "Thanks, DOG! Take this gift!", "¡Gracias, DOG! ¡Toma este regalo!"},
    {"dialog.rizoHit", "They got me! Pulling out!", "¡Me han dado! ¡Me retiro!"},
};
} // namespace

const SceneText* stage1TextEntry(std::string_view key) {
    for (const SceneText& t : kStage1Texts)
        if (key == t.key) return &t;
    Log::warning("No stage text '" + std::string(key) + "'");
    return nullptr;
}

std::string stage1Text(std::string_view key) {
    bool spanish = HUDTextLanguageController::idiomaDelJuego == "ES";
    for (const SceneText& t : kStage1Texts)
        if (key == t.key) return spanish ? t.es : t.ing;
    Log::warning("No stage text '" + std::string(key) + "'");
    return std::string(key);
}
