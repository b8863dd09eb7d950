// The first stage's dialogs: who speaks when, and what each line sets going.
#pragma once

class CameraShake;
class FadeScene;
class GameController;
class MasterDialogController;
class Scene;
struct DialogKit;
struct Stage1Battle;
struct Stage1Arrivals;

// Adds the timed dialogs (listed on the stage script) and the three death dialogs (listed on the stage controller),
// which end in the stage's fade out: a retry, or the game over.
void addStage1Dialogs(Scene& scene, const DialogKit& kit, const Stage1Battle& battle, const Stage1Arrivals& arrivals,
                      GameController& gc, MasterDialogController& script, CameraShake* shake, FadeScene& fade);
