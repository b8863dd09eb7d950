/*
 * Keeps one stage's English and Spanish lines in a compile-time table and serves it whole, as a
 * span, or one entry at a time through findSceneText.
 */
#include "content/texts/Stage2Texts.h"

#include <string>

namespace {
// Each row is key, English, Spanish. The array's size is deduced, so a new row reaches both
// functions below.
constexpr SceneText kStage2Texts[] = {
    {"hud.snake", "SPACE SNAKE", "SERPIENTE ESPACIAL"},
    // Dialog lines, by the dialog they belong to.
    {"S2-1", "Clear the small fry first.", "Primero, limpia a los pequeños."},
    {"S2-2", "It's surfacing! Hit its head when it rests!", "¡Emerge! ¡Dale en la cabeza cuando descanse!"},
    {"S2-3", "It's hurt! It's pulling back!", "¡Está herida! ¡Se retira!"},
    {"S2-4", "More ships coming. Hold the line.", "Vienen más naves. Aguanta."},
    {"S2-5", "Almost there, it's bleeding!", "¡Casi la tenemos, está sangrando!"},
    {"S2-6", "One more push!", "¡Un último empujón!"},
    {"S2-7", "The snake is down! Leaving the belt.", "¡La serpiente ha caído! Salgo del cinturón."},
    {"Death1", "DOG is down! The snake got him!", "¡DOG ha caído! ¡La serpiente lo atrapó!"},
    {"Death2", "DOG, respond! Get out of the belt!", "¡DOG, responde! ¡Sal del cinturón!"},
    {"Death3", "Nooo! Hang on, DOG!", "¡Nooo! ¡Aguanta, DOG!"},
};
} // namespace

// Views the static array without copying, so the span stays valid for the whole run.
std::span<const SceneText> stage2Texts() { return kStage2Texts; }

const SceneText& stage2Line(std::string_view key) { return findSceneText(kStage2Texts, key, "stage"); }
