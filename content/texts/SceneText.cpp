/*
 * Scans a table for a key in order and returns the first match, or one shared blank entry after a
 * warning.
 */
#include "content/texts/SceneText.h"

#include "engine/core/Log.h"

#include <string>

const SceneText& findSceneText(std::span<const SceneText> table, std::string_view key, std::string_view kind) {
    for (const SceneText& t : table)
        if (key == t.key) return t;
    Log::warning("No " + std::string(kind) + " text '" + std::string(key) + "'");
    // Empty strings instead of null let callers read the first character of any field, as
    // stage1Text does with the key.
    static const SceneText kMissing{"", "", ""};
    return kMissing;
}
