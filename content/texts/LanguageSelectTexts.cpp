#include "content/texts/LanguageSelectTexts.h"

#include "engine/core/Log.h"

#include <string>

namespace {
constexpr SceneText kLanguageSelectTexts[] = {
    {"subtitle", "PROLOGUE", "PROLOGUE"}, // the mission's name, the same in both languages
    {"heading", "Language", "Idioma"},
    {"selected", "Language Selected: English", "Idioma Seleccionado: Español"},
    {"continue", "Continue", "Continuar"},
    {"steer", "Touch your ship and drag it to fly", "Toca tu nave y arrástrala para volar"},
};
} // namespace

const SceneText& languageSelectLine(std::string_view key) {
    for (const SceneText& t : kLanguageSelectTexts)
        if (key == t.key) return t;
    Log::warning("No language screen text '" + std::string(key) + "'");
    static const SceneText kMissing{"", "", ""};
    return kMissing;
}
