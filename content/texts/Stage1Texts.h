// Player-visible texts of the first stage, in English and Spanish.
#pragma once

#include <string>
#include <string_view>

struct SceneText {
    const char* key;
    const char* ing;
    const char* es;
};

// Both languages of `key` (for dialogs, which switch language themselves); null, logged, when unknown.
const SceneText* stage1TextEntry(std::string_view key);
// The text for `key` in the language of the game ("ES" Spanish, anything else English); the key itself when unknown.
std::string stage1Text(std::string_view key);
