// The dialog UI every scene with dialogs carries: the call banner, the hero box, the villain box and the six
// portraits, and a helper that wires a dialog line to them.
#pragma once

#include "engine/core/Object.h"
#include "game/story/DialogController.h"

class Animator;
class GameObject;
class Scene;
class Text;
struct SceneText;

struct DialogKit {
    Ref<Animator> banner;      // bool "messageIncoming"; its audio source rings
    Ref<Text> bannerText;
    Ref<Animator> heroBox;     // bool "muestraDialogo"; its audio source is the closing sound
    Ref<Text> heroLine;
    Ref<Animator> villainBox;  // bool "muestraDialogo"
    Ref<Text> villainLine;
    Ref<GameObject> classicDog, dog, cat, hawk, rizo, ripper; // each with its voice
};

// Where the calls show on an upright screen: across the top, or, in the stages, where enemies come in and the
// bosses fight there, in the band under the middle.
enum class CallPlace { Top, UnderTheAction };

// `landscape`: laid out on a turned canvas for the landscape scenes, so it reads upright with the picture turned.
DialogKit buildDialogKit(Scene& scene, bool landscape = false, CallPlace place = CallPlace::Top);

// A dialog object named `name` wired to the kit: `who` says `line` (English by default, both languages held)
// at stage time `time` (0: only when a caller shows it).
DialogController& addDialog(Scene& scene, const DialogKit& kit, const char* name,
                            DialogController::DialogoPersonaje who, float time, const SceneText& line);
