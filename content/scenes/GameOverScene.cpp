// Inventory of the final game over, played with the phone turned: the cinematic stage, the final score card, the
// game-over controller with the three farewells, a spawner per wingman whose ship flies by as its farewell is
// said, the scene changer that the farewell ends in, and the fade kit. No stage controller: it would reset the
// score to the stored checkpoint's.
#include "content/scenes/GameOverScene.h"

#include "content/art/FrontEndArt.h"
#include "content/scenes/CutsceneKit.h"
#include "content/scenes/FadeKit.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/PauseKit.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/CinematicTemplates.h"
#include "content/texts/FrontEndTexts.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameOverController.h"
#include "game/core/PoolReservations.h"
#include "game/frontend/ChangeScene.h"
#include "game/story/GameOverCinematicLandstInstantiator.h"
#include "game/story/MasterDialogController.h"

#include <string>

using namespace frontend;

namespace {
using Who = DialogController::DialogoPersonaje;

// The card at the bottom right of the turned screen, under the farewell's box; the wingman flies in on the left.
Ref<Text> buildCard(Scene& scene) {
    GameObject& canvas = scene.create("GameOverCanvas");
    auto& c = canvas.addComponent<Canvas>();
    c.turned = true;
    c.referenceResolution = {1920, 1080};
    // A dark card behind the words, so that they read over the stars.
    GameObject& wash = canvas.createChild("Card");
    place(wash, {0.5f, 0.5f}, {520, -215}, {840, 590});
    auto& washImage = wash.addComponent<Image>();
    washImage.color = {0.06f, 0.02f, 0.06f, 0.6f};
    washImage.cornerRadius = 60;

    // The emblem, dimmed: the ship is lost.
    GameObject& emblem = canvas.createChild("Emblem");
    place(emblem, {0.5f, 0.5f}, {520, -410}, {150, 150});
    auto& emblemImage = emblem.addComponent<Image>();
    emblemImage.art = kEmblemDogArt;
    emblemImage.color = {0.55f, 0.45f, 0.50f, 0.85f};
    followHeroEmblem(emblem);

    // The lines keep inside the card, 40 pixels from its edges.
    line(canvas, "TitleShadow", {526, -28}, {760, 170}, frontEndText("gameover.title"), 120,
         {0.35f, 0.05f, 0.05f, 0.8f}, true);
    line(canvas, "Title", {520, -20}, {760, 170}, frontEndText("gameover.title"), 120, {1.0f, 0.55f, 0.30f, 1}, true);
    line(canvas, "Line", {520, -130}, {760, 70}, frontEndText("gameover.line"), 40, {0.85f, 0.80f, 0.90f, 1});

    GameObject& scoreBox = canvas.createChild("ScorePlate");
    place(scoreBox, {0.5f, 0.5f}, {520, -250}, {760, 110});
    auto& plate = scoreBox.addComponent<Image>();
    plate.color = {0.16f, 0.06f, 0.12f, 0.92f};
    plate.cornerRadius = 24;
    Text& score = line(canvas, "PuntuacionFinal", {520, -250}, {700, 100}, "", 60, {1.0f, 0.92f, 0.75f, 1}, true);
    return &score;
}

Ref<GameOverCinematicLandstInstantiator> addFlyBy(Scene& scene, const char* name, const Template& ship) {
    auto& sp = scene.create(name).addComponent<GameOverCinematicLandstInstantiator>();
    sp.availableObjects = {&ship};
    sp.desiredCount = 1;
    sp.delayInterval = 0.5f;
    sp.spawnValuesY = 5;
    return &sp;
}

void buildGameOver(Scene& scene) {
    CinematicStage stage = buildCinematicStage(scene, CutsceneLayout::Landscape);
    // The wingmen's pools are made before play: their spawner only uses a pool that exists.
    auto& pools = scene.create("GameOverPools").addComponent<PoolReservations>();
    pools.reservas = {{&CineCatGO, 1}, {&CineHawkGO, 1}, {&CineRizoGO, 1}};

    Ref<Text> score = buildCard(scene);
    FadeKit fade = addFadeKit(scene);

    GameObject& changer = scene.create("ChangeScene");
    auto& change = changer.addComponent<ChangeScene>();
    change.scriptFadeFinal = fade.fade;
    Ref<ChangeScene> toMenu = &change;

    GameObject& core = scene.create("GameOverController");
    auto& music = core.addComponent<AudioSource>();
    music.clip = sounds::kMusicGameOver;
    music.loop = true;
    music.playOnEnable = true;
    auto& script = core.addComponent<MasterDialogController>();
    auto& over = core.addComponent<GameOverController>();
    over.contadorGameOver = 3;
    over.puntuacionFinalJugador = score;
    // Each farewell brings in the wingman who says it; the line's end fades out to the menu.
    auto farewell = [&](const char* id, Who who, const char* spawner, const Template& ship) -> Ref<DialogController> {
        Ref<GameOverCinematicLandstInstantiator> sp = addFlyBy(scene, spawner, ship);
        DialogController& d = addDialog(scene, stage.dialogs, (std::string("DialogoGameOver") + id).c_str(), who, 0,
                                        frontEndLine(id));
        d.eventoAlPrincipio = {[sp] { if (sp) sp->spawnEspecial(); }};
        d.eventoAlFinal = {[toMenu] {
            if (ChangeScene* c = toMenu.get()) c->ChangeSceneGLOBAL(std::string(kMainMenuSceneName));
        }};
        script.dialogosFase.push_back(&d);
        return &d;
    };
    over.CatDialogoGameOver = farewell("G-Cat", Who::Cat, "SpGameOverCAT", CineCatGO);
    over.HawkDialogoGameOver = farewell("G-Hawk", Who::Hawk, "SpGameOverHAWK", CineHawkGO);
    over.RizoDialogoGameOver = farewell("G-Rizo", Who::Rizo, "SpGameOverRIZO", CineRizoGO);
}
} // namespace

void registerGameOverScene() { SceneManager::registerScene(std::string(kGameOverSceneName), &buildGameOver); }
