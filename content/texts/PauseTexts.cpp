/*
 * Returns the pause panel's texts by key from a constant table, both languages at once; an unknown
 * key gives blank texts and a warning.
 */
#include "content/texts/PauseTexts.h"

#include "engine/core/Log.h"

#include <string>

namespace {
constexpr SceneText kPauseTexts[] = {
    {"pause.title", "PAUSE", "PAUSA"},
    {"pause.resume", "RESUME", "REANUDAR"},
    {"pause.restart", "RESTART", "REINICIAR"},
    {"pause.exit", "EXIT", "SALIR"},
    {"pause.difficulty", "DIFFICULTY", "DIFICULTAD"},
    {"pause.restartCost", "Restarting costs a life", "Reiniciar cuesta una vida"},
};
} // namespace

const SceneText& pauseLine(std::string_view key) {
    // Stops at the first match, so keys have to be unique.
    for (const SceneText& t : kPauseTexts)
        if (key == t.key) return t;
    Log::warning("No pause text '" + std::string(key) + "'");
    static const SceneText kMissing{"", "", ""};
    return kMissing;
}
