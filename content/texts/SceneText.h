// A player-visible text in both languages, and the lookup every table of them shares.
#pragma once

#include <span>
#include <string_view>

struct SceneText {
    const char* key;
    const char* ing;
    const char* es;
};

// The entry of `table` for `key`; an entry of empty texts, and a warning naming the `kind` of text, when unknown.
const SceneText& findSceneText(std::span<const SceneText> table, std::string_view key, std::string_view kind);
