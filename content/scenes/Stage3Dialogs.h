// The final stage's dialogs and the story script of the fight that they drive.
#pragma once

class ChangeScene;
class FadeScene;
class FinalBossHistoryDeployer;
class GameController;
class MasterDialogController;
class Scene;
struct DialogKit;
struct RipperShip;
struct StageCore;

// Whether the stage is being built for another try at the first phase, its opening already played in this mission.
bool retryOfTheOpening();

// Adds the story script of the fight, wired to both versions of the boss, the stage's music and save, and the
// scene change that ends the mission; then its dialogs (the two timed opening lines, the turret, phase, beam and
// final lines that the script drives) and the three death dialogs, which end in the stage's fade out.
FinalBossHistoryDeployer& addStage3Story(Scene& scene, const DialogKit& kit, const StageCore& core,
                                         const RipperShip& full, const RipperShip& phase2, ChangeScene& win,
                                         FadeScene& fade);
