// The player's settings overlay (volumes, vibration, shake, flashes, text size) and the button that opens it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Button;
class GameObject;
class PlayerOptionsMenu;
class Scene;

// The overlay on a canvas of its own above `sortingOrder`'s panels, hidden until opened; turned for a landscape
// stage's turned screen.
PlayerOptionsMenu& addOptionsKit(Scene& scene, int sortingOrder, bool turned = false);
// A small plate with the sign of three sliders, centred at `pos` in `parent`, that opens the overlay.
Button& addOptionsButton(GameObject& parent, const char* name, Vector2 pos, Ref<PlayerOptionsMenu> menu);
