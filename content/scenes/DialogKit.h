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

// `landscape`: for the scenes played with the phone turned: a turned canvas, the call banner at the top edge and
// the boxes along the bottom, narrower than the screen.
DialogKit buildDialogKit(Scene& scene, bool landscape = false);

// A dialog object named `name` wired to the kit: `who` says `line` (English by default, both languages held)
// at stage time `time` (0: only when a caller shows it).
DialogController& addDialog(Scene& scene, const DialogKit& kit, const char* name,
                            DialogController::DialogoPersonaje who, float time, const SceneText& line);
