// What every cutscene holds: the stage camera (portrait, or rolled for landscape), the pool, the scrolling
// background, the dialog UI, the core object (the stage controller that brings in the cinematic hero, the music
// and the stage script), the scene changer with its fade; and helpers for the spawners and the dialog lines.
#pragma once

#include "content/scenes/DialogKit.h"
#include "engine/core/Object.h"
#include "engine/scene/EventList.h"

#include <functional>
#include <initializer_list>
#include <string_view>

class AudioSource;
class CameraShake;
class ChangeScene;
class CinematicPortraitInstantiator;
class FadeScene;
class GameController;
class MasterDialogController;
class Scene;
class Template;

enum class CutsceneLayout { Portrait, Landscape };

struct CutsceneCore {
    Ref<GameController> gc;
    Ref<MasterDialogController> script;
    Ref<AudioSource> music;
    Ref<ChangeScene> change; // leads to the next scene through the fade
    Ref<FadeScene> fade;
    Ref<CameraShake> shake;
    DialogKit dialogs;
};

// The camera with its limits, the pool, the scrolling background and the dialog UI, as every cinematic scene has them.
struct CinematicStage {
    Ref<CameraShake> shake;
    DialogKit dialogs;
};
CinematicStage buildCinematicStage(Scene& scene, CutsceneLayout layout);

// `music` is the core's audio source clip, playing from the start when `playing`.
CutsceneCore buildCutsceneCore(Scene& scene, CutsceneLayout layout, const Template& hero, const char* music,
                               bool playing, std::string_view next);

// A spawner that brings `ship` in once, half a second after its scene event.
Ref<CinematicPortraitInstantiator> addCinematicSpawner(Scene& scene, const char* name, const Template& ship);
std::function<void()> spawnOn(Ref<CinematicPortraitInstantiator> spawner);

struct CutsceneLine {
    const char* id; // the text key, also naming the dialog object
    float time;     // stage time
    DialogController::DialogoPersonaje who;
    EventList begin; // as the line is spoken
    EventList end;   // as the box closes
};
void addCutsceneLines(Scene& scene, const CutsceneCore& core, std::initializer_list<CutsceneLine> lines);

// Any tap skips the rest of a cutscene as the opening's does: `finish` starts the scene's own way out, and the line
// being said is cut short.
void addTapToSkip(Scene& scene, const CutsceneCore& core, std::function<void()> finish);
