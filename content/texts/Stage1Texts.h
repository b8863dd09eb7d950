// Player-visible texts of the first stage, in English and Spanish.
#pragma once

#include <string>
#include <string_view>

struct SceneText {
    const char* key;
    const char* ing;
    const char* es;
};

// Both languages of the text for `key`; an entry of empty texts (and a warning) when unknown.
const SceneText& stage1Line(std::string_view key);
// The text for `key` in the language of the game ("ES" Spanish, anything else English); the key itself when unknown.
std::string stage1Text(std::string_view key);
