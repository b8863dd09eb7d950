/*
 * Holds the pause panel's labels and its warning about the cost of a restart, looked up by key.
 */
#include "content/texts/PauseTexts.h"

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

std::span<const SceneText> pauseTexts() { return kPauseTexts; }

// "pause" goes into the warning for an unknown key and has no part in the match.
const SceneText& pauseLine(std::string_view key) { return findSceneText(kPauseTexts, key, "pause"); }
