// Player-visible texts of the player's settings panel, shared by the main menu and the pause panel.
#pragma once

#include "content/texts/Stage1Texts.h"

#include <string_view>

// Both languages of the settings text for `key`; an entry of empty texts (and a warning) when unknown.
const SceneText& optionsLine(std::string_view key);
