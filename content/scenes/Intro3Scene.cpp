// Inventory of the Ripper cutscene: the cutscene kit with the cinematic hero and the squad's music, the three
// wingmen's spawners and the villain's, its controller, and the dialogs I3-1 to I3-6.
#include "content/scenes/Intro3Scene.h"

#include "content/scenes/CutsceneKit.h"
#include "content/scenes/Stage3Scene.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/CinematicTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/PoolReservations.h"
#include "game/story/CinematicPortraitInstantiator.h"
#include "game/story/IntroScene3MainController.h"

#include <string>

namespace {
using Who = DialogController::DialogoPersonaje;

void buildIntro3(Scene& scene) {
    CutsceneCore core =
        buildCutsceneCore(scene, CutsceneLayout::Portrait, CineDogP, sounds::kMusicOpening, true, kStage3SceneName);

    auto spCat = addCinematicSpawner(scene, "SpCineCAT", CineCatP);
    auto spRizo = addCinematicSpawner(scene, "SpCineRIZO", CineRizoP);
    auto spHawk = addCinematicSpawner(scene, "SpCineHAWK", CineHawkP);
    auto spBoss = addCinematicSpawner(scene, "SpCineRipper", RipperCine);
    // Built before play, so that no arrival stalls a frame.
    scene.create("Intro3Pools").addComponent<PoolReservations>().reservas = {
        {&CineCatP, 1}, {&CineRizoP, 1}, {&CineHawkP, 1}, {&RipperCine, 1}};

    auto& ctl = scene.create("IntroController").addComponent<IntroScene3MainController>();
    ctl.saleFinalBossMusicClip = sounds::kMusicStage3;
    ctl.altavozMusica = core.music;
    ctl.scriptInstanciarCat = spCat;
    ctl.scriptInstanciarRizo = spRizo;
    ctl.scriptInstanciarHawk = spHawk;
    ctl.scriptInstaciarBoss = spBoss;
    ctl.scriptCambioEscena = core.change;
    ctl.contFinIntro = 2;
    Ref<IntroScene3MainController> c = &ctl;
    auto finish = [c] { if (c) c->activaFinIntro(); };

    // The villain comes only after all three wingmen, whose warnings it raises.
    addCutsceneLines(scene, core,
                     {{"I3-1", 1, Who::Dog, {spawnOn(spCat)}, {}},
                      {"I3-2", 8, Who::Cat, {spawnOn(spRizo)}, {}},
                      {"I3-3", 15, Who::Rizo, {spawnOn(spHawk)}, {}},
                      {"I3-4", 22, Who::Hawk, {spawnOn(spBoss)}, {}},
                      {"I3-5", 32, Who::Ripper, {}, {}},
                      {"I3-6", 40, Who::Dog, {}, {finish}}});
    addTapToSkip(scene, core, finish);
}
} // namespace

void registerIntro3Scene() { SceneManager::registerScene(std::string(kIntro3SceneName), &buildIntro3); }
