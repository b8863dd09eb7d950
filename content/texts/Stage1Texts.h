// Player-visible texts of the first stage, in English and Spanish.
#pragma once

#include "content/texts/SceneText.h"

#include <string>
#include <string_view>

// Both languages of the text for `key`; an entry of empty texts (and a warning) when unknown.
const SceneText& stage1Line(std::string_view key);
// Every entry, for the checks that read them all.
std::span<const SceneText> stage1Texts();
// The text for `key` in the language of the game ("ES" Spanish, anything else English); the key itself when unknown.
std::string stage1Text(std::string_view key);
