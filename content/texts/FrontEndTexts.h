// Player-visible texts of the splash, loading and game-over scenes, in English and Spanish.
#pragma once

#include "content/texts/SceneText.h"

#include <string>
#include <string_view>

const SceneText& frontEndLine(std::string_view key);
// Every entry, for the checks that read them all.
std::span<const SceneText> frontEndTexts();
// In the language of the game ("ES" Spanish, anything else English); the key itself when unknown.
std::string frontEndText(std::string_view key);
