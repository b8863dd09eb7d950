/*
 * Looks up the language screen's texts by key in a constant table of its own.
 */
#include "content/texts/LanguageSelectTexts.h"

#include <string>

namespace {
// In "selected" each column names its own language, so showing the right column is what makes the
// message true.
constexpr SceneText kLanguageSelectTexts[] = {
    {"subtitle", "PROLOGUE", "PROLOGUE"}, // the mission's name, the same in both languages
    {"heading", "Language", "Idioma"},
    {"selected", "Language Selected: English", "Idioma Seleccionado: Español"},
    {"continue", "Continue", "Continuar"},
    {"steer", "Touch your ship and drag it to fly", "Toca tu nave y arrástrala para volar"},
};
} // namespace

std::span<const SceneText> languageSelectTexts() { return kLanguageSelectTexts; }

const SceneText& languageSelectLine(std::string_view key) { return findSceneText(kLanguageSelectTexts, key, "language screen"); }
