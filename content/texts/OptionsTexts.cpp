/*
 * Finds the settings panel's texts by key with a scan of its own instead of findSceneText, ending
 * in the same kind of blank entry.
 */
#include "content/texts/OptionsTexts.h"

#include "engine/core/Log.h"

#include <string>

namespace {
constexpr SceneText kOptionsTexts[] = {
    {"options.title", "SETTINGS", "AJUSTES"},
    {"options.music", "Music", "Música"},
    {"options.effects", "Effects", "Efectos"},
    {"options.vibration", "Vibration", "Vibración"},
    {"options.shake", "Screen shake", "Temblor de pantalla"},
    {"options.flashes", "Reduced flashes", "Destellos suaves"},
    {"options.textSize", "Text size", "Tamaño del texto"},
    {"options.drag", "Drag anywhere", "Arrastrar en cualquier sitio"},
    {"options.back", "BACK", "ATRÁS"},
};
} // namespace

const SceneText& optionsLine(std::string_view key) {
    for (const SceneText& t : kOptionsTexts)
        if (key == t.key) return t;
    // The key is copied into a std::string because a string_view cannot be joined with + here.
    Log::warning("No settings text '" + std::string(key) + "'");
    // Static, so the returned reference outlives the call.
    static const SceneText kMissing{"", "", ""};
    return kMissing;
}
