// Player-visible texts of the first-run language screen, in English and Spanish.
#pragma once

#include "content/texts/Stage1Texts.h" // SceneText

#include <string_view>

// Both languages of the text for `key`; an entry of empty texts (and a warning) when unknown.
const SceneText& languageSelectLine(std::string_view key);
