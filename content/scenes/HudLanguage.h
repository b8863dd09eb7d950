// Makes a HUD text follow the language of the game.
#pragma once

#include "content/texts/SceneText.h"

class GameObject;
class Text;

// Gives the text on `g` both versions of `line` (adding the text widget when `g` has none) and shows the one of
// the current language at once.
Text& followLanguage(GameObject& g, const SceneText& line);
