// Inventory of the final game over: a camera, the dialog kit with the three farewells, the scene changer that
// the farewell ends in, the final score card, and the fade kit.
#include "content/scenes/GameOverScene.h"

#include "content/art/FrontEndArt.h"
#include "content/scenes/DialogKit.h"
#include "content/scenes/FadeKit.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/MainMenuScene.h"
#include "content/texts/FrontEndTexts.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameOverController.h"
#include "game/frontend/ChangeScene.h"
#include "game/story/MasterDialogController.h"

#include <string>

using namespace frontend;

namespace {
using Who = DialogController::DialogoPersonaje;

Ref<Text> buildCard(Scene& scene) {
    GameObject& canvas = scene.create("GameOverCanvas");
    canvas.addComponent<Canvas>();
    GameObject& backdrop = canvas.createChild("Backdrop");
    fill(backdrop);
    backdrop.addComponent<Image>().color = {0.05f, 0.01f, 0.04f, 1};
    starfield(canvas, kFrontEndStarsArt, {1.0f, 0.75f, 0.75f, 0.8f});

    // The emblem, dimmed: the ship is lost.
    GameObject& emblem = canvas.createChild("Emblem");
    place(emblem, {0.5f, 0.5f}, {0, 160}, {380, 380});
    auto& emblemImage = emblem.addComponent<Image>();
    emblemImage.art = kEmblemDogArt;
    emblemImage.color = {0.55f, 0.45f, 0.50f, 0.85f};

    line(canvas, "TitleShadow", {0, -148}, {1060, 190}, frontEndText("gameover.title"), 130, {0.35f, 0.05f, 0.05f, 0.8f},
         true);
    line(canvas, "Title", {0, -140}, {1060, 190}, frontEndText("gameover.title"), 130, {1.0f, 0.55f, 0.30f, 1}, true);
    line(canvas, "Line", {0, -260}, {1000, 80}, frontEndText("gameover.line"), 44, {0.85f, 0.80f, 0.90f, 1});

    GameObject& scoreBox = canvas.createChild("ScorePlate");
    place(scoreBox, {0.5f, 0.5f}, {0, -410}, {820, 130});
    auto& plate = scoreBox.addComponent<Image>();
    plate.color = {0.16f, 0.06f, 0.12f, 0.9f};
    plate.cornerRadius = 24;
    Text& score = line(canvas, "PuntuacionFinal", {0, -410}, {820, 110}, "", 68, {1.0f, 0.92f, 0.75f, 1}, true);
    return &score;
}

void buildGameOver(Scene& scene) {
    screenCamera(scene, {0.03f, 0.0f, 0.02f, 1});

    Ref<Text> score = buildCard(scene);
    DialogKit kit = buildDialogKit(scene);
    FadeKit fade = addFadeKit(scene);

    GameObject& changer = scene.create("ChangeScene");
    auto& change = changer.addComponent<ChangeScene>();
    change.scriptFadeFinal = fade.fade;
    Ref<ChangeScene> toMenu = &change;

    GameObject& core = scene.create("GameOverController");
    auto& script = core.addComponent<MasterDialogController>();
    auto& over = core.addComponent<GameOverController>();
    over.contadorGameOver = 3;
    over.puntuacionFinalJugador = score;
    auto farewell = [&](const char* id, Who who) -> Ref<DialogController> {
        DialogController& d = addDialog(scene, kit, (std::string("DialogoGameOver") + id).c_str(), who, 0,
                                        frontEndLine(id));
        d.eventoAlFinal = {[toMenu] {
            if (ChangeScene* c = toMenu.get()) c->ChangeSceneGLOBAL(std::string(kMainMenuSceneName));
        }};
        script.dialogosFase.push_back(&d);
        return &d;
    };
    over.CatDialogoGameOver = farewell("G-Cat", Who::Cat);
    over.HawkDialogoGameOver = farewell("G-Hawk", Who::Hawk);
    over.RizoDialogoGameOver = farewell("G-Rizo", Who::Rizo);
}
} // namespace

void registerGameOverScene() { SceneManager::registerScene(std::string(kGameOverSceneName), &buildGameOver); }
