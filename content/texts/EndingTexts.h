// Player-visible texts of the ending, its results screen and the reward room, in English and Spanish.
#pragma once

#include "content/texts/SceneText.h"

#include <string_view>

// Both languages of the text for `key`; an entry of empty texts (and a warning) when unknown.
const SceneText& endingLine(std::string_view key);
// Every entry, for the checks that read them all.
std::span<const SceneText> endingTexts();
