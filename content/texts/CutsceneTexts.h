// Player-visible texts of the cutscenes and the mission banner, in English and Spanish.
#pragma once

#include "content/texts/Stage1Texts.h"

#include <string_view>

const SceneText& cutsceneLine(std::string_view key);
