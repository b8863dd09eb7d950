// Inventory of the final stage: camera, pools, the stage core object, the HUD with the boss bar, both versions of
// the boss, the story script with its dialogs, the scene change of the ending, the game-over panel and the fade kit.
#include "content/scenes/Stage3Scene.h"
#include "content/PhysicsLayers.h"

#include "content/scenes/DialogKit.h"
#include "content/scenes/EndingScene.h"
#include "content/scenes/FadeKit.h"
#include "content/scenes/GameOverScene.h"
#include "content/scenes/PauseKit.h"
#include "content/scenes/PortraitStageKit.h"
#include "content/scenes/Stage3Boss.h"
#include "content/scenes/Stage3Dialogs.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/PlayerShotTemplates.h"
#include "content/templates/RipperTemplates.h"
#include "content/texts/Stage3Texts.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneManager.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolReservations.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/FadeScene.h"
#include "game/persistence/SaveScript.h"

#include <string>

namespace {
// The complete ship comes down from above the field; the phase-2 ship waits at its station
// (limiteSup - 0.5 x taraBoundsY), since with no turrets it never descends.
constexpr Vector3 kBossFullStart{-0.5f, 4.5f, 17.5f};
constexpr Vector3 kBossStation{-0.5f, 4.5f, 4.25f};
// Another try at the first phase: the ship comes down from just above the screen.
constexpr Vector3 kBossRetryStart{-0.5f, 4.5f, 11.0f};

// Pools that the fight fills at its busiest moments, made before it starts so that no frame grows them.
void reservePools(Scene& scene) {
    scene.create("Stage3Pools").addComponent<PoolReservations>().reservas = {
        {&ShotTurretAimed, 24}, {&ShotTurretComet, 12}, {&ShotTurretStraight, 12}, {&FxSpark, 16},
        {&FxEnemyMuzzle, 16},   {&FxHit, 12},           {&FxTurretExplosion, 2},   {&BeamFinal, 1},
        {&BeamMAX, 1},          {&FxBossFinal, 1},      {&PlayerShotLV1, 16},      {&PlayerShotLV2, 16},
        {&MuzzleFlashFX, 16},   {&ShotSparkFX, 16}};
}

void buildStage3(Scene& scene) {
    PhysicsLayers::configure();
    buildMainCamera(scene);
    scene.create("PoolManager").addComponent<PoolManager>();
    addBoundary(scene);
    // The clouds burn red round the villain's ship.
    addBackground(scene, {1.0f, 0.45f, 0.4f, 1});
    StageHud hud = buildStageHud(scene, &stage3Line("hud.boss"));
    DialogKit dialogs = buildDialogKit(scene, false, CallPlace::UnderTheAction);
    GameOverPanel gameOver = buildGameOverPanel(scene);
    // The phase change stores the only checkpoint, at 50; nothing is stored by the stage timer.
    StageCore core = buildStageCore(scene, hud, gameOver, {kStage3SceneName, sounds::kMusicStage3, false, 50, 197});
    PauseMenuController& pause = addPauseKit(scene, core.gc);
    reservePools(scene);

    RipperShip full = addRipperShip(scene, "Boss_Full", retryOfTheOpening() ? kBossRetryStart : kBossFullStart, true);
    RipperShip phase2 = addRipperShip(scene, "Boss_Phase2", kBossStation, false);

    FadeKit fade = addFadeKit(scene);
    fade.fade->escenaAlMorir = std::string(kStage3SceneName);
    fade.fade->escenaMuerteDefinitiva = std::string(kGameOverSceneName);
    fade.fade->scriptMenuPause = &pause;
    if (ChangeScene* leave = pause.scriptChangeScene.get()) leave->scriptFadeFinal = fade.fade;

    // The ending's own scene change: never the pause menu's, whose exit overwrites its destination.
    auto& win = scene.create("ChangeSceneWin").addComponent<ChangeScene>();
    win.nombreESCENANueva = std::string(kEndingSceneName);
    win.scriptFadeFinal = fade.fade;
    win.scriptDeGuardado = &core.save;

    addStage3Story(scene, dialogs, core, full, phase2, win, *fade.fade.get());
}
} // namespace

void registerStage3Scene() { SceneManager::registerScene(std::string(kStage3SceneName), &buildStage3); }
