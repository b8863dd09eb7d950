// Player-visible texts of the cutscenes and the mission banner, in English and Spanish.
#pragma once

#include "content/texts/SceneText.h"

#include <string_view>

const SceneText& cutsceneLine(std::string_view key);
// Every entry, for the checks that read them all.
std::span<const SceneText> cutsceneTexts();
