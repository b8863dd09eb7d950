// Inventory of the first stage: camera, pools, the stage core object, the HUD, the dialogs, the game-over panel and
// the fade kit.
#include "content/scenes/Stage1Scene.h"
#include "content/PhysicsLayers.h"

#include "content/scenes/DialogKit.h"
#include "content/scenes/FadeKit.h"
#include "content/scenes/GameOverScene.h"
#include "content/scenes/PauseKit.h"
#include "content/scenes/PortraitStageKit.h"
#include "content/scenes/Stage1Dialogs.h"
#include "content/scenes/Stage1Arrivals.h"
#include "content/scenes/Stage1Waves.h"
#include "content/sounds/GameSounds.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CameraShake.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/FadeScene.h"

#include <string>

namespace {
void buildStage1(Scene& scene) {
    PhysicsLayers::configure();
    CameraShake& shake = buildMainCamera(scene);
    scene.create("PoolManager").addComponent<PoolManager>();
    StageHud hud = buildStageHud(scene);
    DialogKit dialogs = buildDialogKit(scene, false, CallPlace::UnderTheAction);
    GameOverPanel gameOver = buildGameOverPanel(scene);
    StageCore core = buildStageCore(scene, hud, gameOver,
                                    {kStage1SceneName, sounds::kMusicStage1, true, 79, 197});
    PauseMenuController& pause = addPauseKit(scene, core.gc);
    Stage1Battle battle = addStage1Battle(scene);
    Stage1Arrivals arrivals = addStage1Arrivals(scene, dialogs, core.script);
    // A death with lives left plays the stage again from its checkpoint; the last one ends the game.
    FadeKit fade = addFadeKit(scene);
    fade.fade->escenaAlMorir = std::string(kStage1SceneName);
    fade.fade->escenaMuerteDefinitiva = std::string(kGameOverSceneName);
    // No pause while a fade runs; leaving from the pause menu fades out through the stage's own fade.
    fade.fade->scriptMenuPause = &pause;
    if (ChangeScene* leave = pause.scriptChangeScene.get()) leave->scriptFadeFinal = fade.fade;
    addStage1Dialogs(scene, dialogs, battle, arrivals, core.gc, core.script, &shake, *fade.fade.get());
}
} // namespace

void registerStage1Scene() { SceneManager::registerScene(std::string(kStage1SceneName), &buildStage1); }
