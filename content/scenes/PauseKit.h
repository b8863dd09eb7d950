// The pause kit of the stages: the HUD's pause button, the pause panel with the ship's and the wingmen's bars,
// score, lives, difficulty and its Resume / Restart / Exit buttons, and the pause menu that runs them.
#pragma once

#include "engine/core/Math.h"

class GameController;
class GameObject;
class PauseMenuController;
class Scene;

// The ship's health bar in "Normal", and in "Original", where one hit is the end.
inline constexpr Color kBarNormal{0.30f, 0.90f, 0.55f, 1};
inline constexpr Color kBarOriginal{1.0f, 0.36f, 0.30f, 1};

// The health bar on `bar` takes the colour of the difficulty.
void tintByDifficulty(GameObject& bar);
// The hero's portrait on `portrait` follows the look chosen in the settings.
void followHeroLook(GameObject& portrait);
// The game's emblem on `emblem` follows the look chosen in the settings.
void followHeroEmblem(GameObject& emblem);

// `landscape`: on turned canvases, so the button and the panel read upright with the picture turned.
PauseMenuController& addPauseKit(Scene& scene, GameController& stage, bool landscape = false);
