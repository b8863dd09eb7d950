// What every portrait stage holds around its fight: the main camera with its limits and shake, the HUD, the plain
// game-over panel, and the stage core object (stage controller, music, stage script and save kit).
#pragma once

#include "engine/core/Object.h"

#include <string_view>

class Animator;
class AudioSource;
class CameraShake;
class GameObject;
class GameController;
class MasterDialogController;
class SaveScript;
class Scene;
class Slider;
class Text;
struct SceneText;

struct StageHud {
    Ref<Text> score;
    Ref<Text> lives;
    Ref<Slider> health;
    Ref<Animator> getLife;
    Ref<Animator> checkpoint;
    Ref<GameObject> notSaved;
    // The boss's health bar, in the stages with a boss; its animator shows it while "activateBossBar" holds.
    Ref<Slider> bossBar;
};

struct GameOverPanel {
    Ref<GameObject> panel;
    Ref<Text> finalScore;
};

struct StageSetup {
    std::string_view sceneName; // stored by checkpoints as the stage to continue in
    const char* music;          // the level music, looping from the start
    bool timedCheckpoints;      // the stage timer stores the checkpoints (the first stage)
    float checkpoint1;
    float checkpoint2;
};

struct StageCore {
    GameController& gc;
    MasterDialogController& script;
    SaveScript& save;
    AudioSource& music;
};

// Orthographic, looking straight down from y 20 with screen-up along +z: the play area is x +-5.625, z +-9.5.
CameraShake& buildMainCamera(Scene& scene);
// Score, lives, health bar, hero portrait, the checkpoint line and the failed-save notice; with `bossName` (a text
// key of its stage), also the boss's bar under its name.
StageHud buildStageHud(Scene& scene, const SceneText* bossName = nullptr);
// The plain game-over panel, for a death that finds no death dialog.
GameOverPanel buildGameOverPanel(Scene& scene);
StageCore buildStageCore(Scene& scene, const StageHud& hud, const GameOverPanel& gameOver, const StageSetup& setup);
