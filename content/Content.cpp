/*
 * Gathers the separate register functions of sounds, art and scenes behind a single call and keeps
 * no state of its own. The background art shows how a step works: it builds its shapes and adds
 * them to ArtLibrary under constant names. Callers such as the stage 2 and stage 3 benches run it
 * before SceneManager::loadScene, which picks a scene by name and so needs it registered first.
 * New art or a new scene needs both its include and its call here.
 */
#include "content/Content.h"

#include "content/art/AllyArt.h"
#include "content/art/BackgroundArt.h"
#include "content/art/CinematicArt.h"
#include "content/art/EnemyArt.h"
#include "content/art/FrontEndArt.h"
#include "content/art/HazardArt.h"
#include "content/art/HudArt.h"
#include "content/art/PickupArt.h"
#include "content/art/PlayerArt.h"
#include "content/art/PortraitArt.h"
#include "content/art/RipperArt.h"
#include "content/art/ShotArt.h"
#include "content/art/SnakeArt.h"
#include "content/scenes/LanguageSelectScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/Intro2Scene.h"
#include "content/scenes/Intro3Scene.h"
#include "content/scenes/OpeningScene.h"
#include "content/scenes/EndingScene.h"
#include "content/scenes/RewardScene.h"
#include "content/scenes/GameOverScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/Stage1Scene.h"
#include "content/scenes/Stage3Scene.h"
#include "content/scenes/Stage2Scene.h"
#include "content/sounds/GameSounds.h"

void registerContent() {
    registerSounds();
    registerPlayerArt();
    registerShotArt();
    registerHudArt();
    registerPortraitArt();
    registerEnemyArt();
    registerAllyArt();
    registerHazardArt();
    registerPickupArt();
    registerBackgroundArt();
    registerSnakeArt();
    registerRipperArt();
    registerFrontEndArt();
    registerCinematicArt();
    registerSplashScene();
    registerLoadingScene();
    registerGameOverScene();
    registerStage1Scene();
    registerStage3Scene();
    registerStage2Scene();
    registerLanguageSelectScene();
    registerMainMenuScene();
    registerOpeningScene();
    registerEndingScene();
    registerRewardScene();
    registerIntro2Scene();
    registerIntro3Scene();
}
