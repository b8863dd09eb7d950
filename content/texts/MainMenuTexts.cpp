/*
 * Holds the main menu's labels, notices and difficulty explanations, and finds them by key through
 * the shared lookup. Whoever asks gets both languages and picks one.
 */
#include "content/texts/MainMenuTexts.h"

#include <string>

namespace {
// Keys carry no screen prefix because each table is searched alone: "continue" and "subtitle" also
// exist on the language screen without clashing. The lives and health in the explain entries are
// typed text and must be kept in step with the rules of each difficulty.
constexpr SceneText kMainMenuTexts[] = {
    {"subtitle", "PROLOGUE", "PROLOGUE"}, // the mission's name, the same in both languages
    {"tap", "TAP TO START", "TOCA PARA EMPEZAR"},
    {"story", "Story Mode", "Modo Historia"},
    {"settings", "Settings", "Ajustes"},
    {"back", "Back", "Atrás"},
    {"newGame", "New Game", "Nueva Partida"},
    {"continue", "Continue", "Continuar"},
    {"confirm", "Confirm", "Confirmar"},
    {"savedGame", "Saved game found", "Partida guardada"},
    {"notice", "A new game replaces the saved one", "Una nueva partida sustituye a la guardada"},
    {"mission", "Mission", "Misión"},
    {"prologue", "Prologue", "Prologue"},
    {"difficulty", "Difficulty", "Dificultad"},
    {"normal", "Normal", "Normal"},
    {"original", "Original", "Original"},
    {"originalLocked", "Won by finishing on Normal", "Se gana terminando en Normal"},
    {"explainNormal", "3 lives, 6 health", "3 vidas, 6 de salud"},
    {"explainOriginal", "5 lives, one hit destroys you", "5 vidas, un golpe te destruye"},
    {"start", "Start Mission", "Iniciar Misión"},
    {"language", "Language", "Idioma"},
    {"clear", "Clear Saved Game", "Borrar Partida"},
    {"exportSave", "Export Save", "Exportar Partida"},
    {"importSave", "Import Save", "Importar Partida"},
    {"look", "Hero Look", "Aspecto"},
    {"lookNew", "New", "Nuevo"},
    {"lookClassic", "Classic", "Clásico"},
};
} // namespace

// The span covers the array at its compiled size, so a new row is included without touching a
// count.
std::span<const SceneText> mainMenuTexts() { return kMainMenuTexts; }

const SceneText& mainMenuLine(std::string_view key) { return findSceneText(kMainMenuTexts, key, "main menu"); }
