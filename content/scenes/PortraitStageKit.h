// What every stage holds around its fight: the main camera with its limits and shake, the HUD, the plain game-over
// panel, and the stage core object (stage controller, music, stage script and save kit). The portrait stages use all
// of it as it is; the landscape stage passes StageFrame::Landscape for its rolled camera, turned canvases, sideways
// layout and landscape ship.
#pragma once

#include "engine/core/Math.h"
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

// How a stage is held: upright, or sideways with the camera rolled a quarter and every screen canvas turned.
enum class StageFrame { Portrait, Landscape };

struct StageHud {
    Ref<GameObject> canvas;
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

// The play area's boundary: whatever leaves it goes back to its pool. On the ignore-rays layer so that the
// finger's ray reaches the ship through it. Sideways it is wider: the gate out lies inside it, and so does all of
// both snakes, whose bodies reach far out in z below their walls.
void addBoundary(Scene& scene, StageFrame frame = StageFrame::Portrait);
// Far stars crawl, the nebula drifts, near stars stream: depth from three speeds. `nebula` tints the clouds.
void addBackground(Scene& scene, Color nebula = Color{1, 1, 1, 1});
// Orthographic, looking straight down from y 20 with screen-up along +z: the play area is x +-5.625, z +-9.5.
// Sideways, the camera is rolled a quarter: screen-up is +x and screen-right -z, so the field runs x -10..10 along the
// phone held sideways and z -5.6..5.6 across it.
CameraShake& buildMainCamera(Scene& scene, StageFrame frame = StageFrame::Portrait);
// The orthographic camera of the stages and cutscenes at y 20, posed by `euler`: the play limits, the rumble and the
// shake.
CameraShake& buildStageCamera(Scene& scene, Vector3 euler, Color background);
// Score, lives, health bar, hero portrait, the checkpoint line and the failed-save notice; with `bossName` (a text
// key of its stage), also the boss's bar under its name.
StageHud buildStageHud(Scene& scene, const SceneText* bossName = nullptr, StageFrame frame = StageFrame::Portrait);
// The plain game-over panel, for a death that finds no death dialog.
GameOverPanel buildGameOverPanel(Scene& scene, StageFrame frame = StageFrame::Portrait);
// Sideways, the stage flies the landscape ship from the middle of the field, with the landscape pickups.
StageCore buildStageCore(Scene& scene, const StageHud& hud, const GameOverPanel& gameOver, const StageSetup& setup,
                         StageFrame frame = StageFrame::Portrait);
