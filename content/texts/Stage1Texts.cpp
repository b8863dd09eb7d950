#include "content/texts/Stage1Texts.h"

#include "engine/core/Log.h"
#include "game/core/HUDTextLanguageController.h"

#include <string>

namespace {
constexpr SceneText kStage1Texts[] = {
    {"gameover.title", "GAME OVER", "FIN DE LA PARTIDA"},
    {"gameover.hint", "Your ship is lost", "Tu nave se ha perdido"},
    {"hud.checkpoint", "CHECKPOINT SAVED", "PUNTO DE CONTROL GUARDADO"},
    {"hud.notSaved", "GAME NOT SAVED", "PARTIDA NO GUARDADA"},
};
} // namespace

std::string stage1Text(std::string_view key) {
    bool spanish = HUDTextLanguageController::idiomaDelJuego == "ES";
    for (const SceneText& t : kStage1Texts)
        if (key == t.key) return spanish ? t.es : t.ing;
    Log::warning("No stage text '" + std::string(key) + "'");
    return std::string(key);
}
