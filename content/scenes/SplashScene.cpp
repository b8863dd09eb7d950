// Inventory of the splash: a camera, the save kit, the title card (emblem, name, mission), its own fade and music,
// and the fade kit that takes the game on.
#include "content/scenes/SplashScene.h"

#include "content/art/FrontEndArt.h"
#include "content/scenes/FadeKit.h"
#include "content/scenes/FrontEndUi.h"
#include "content/sounds/GameSounds.h"
#include "content/texts/FrontEndTexts.h"
#include "engine/audio/AudioSource.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/frontend/StartSplashScreen.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveScript.h"

#include <string>

using namespace frontend;

namespace {
// Shown: a slow breath of scale; "dissapear" fades it out as it drifts a little larger.
const AnimatorController& titleAnimation() {
    // Shown returns to scale 1 at 3 s, so its loop has no jump. Opening "Gone" moves the builder
    // on to that state, so inState goes back to "Shown" before the transition is added; otherwise
    // it would start from "Gone". The flag must be set with exactly this spelling, and nothing
    // leads back from "Gone".
    static const AnimatorController anim = AnimatorBuilder("SplashTitle")
                                               .boolParam("dissapear")
                                               .state("Shown", 3.0f)
                                               .loop()
                                               .track(AnimationTrack::Property::LocalScale)
                                               .key(0, Vector3{1, 1, 1})
                                               .key(1.5f, Vector3{1.035f, 1.035f, 1})
                                               .key(3.0f, Vector3{1, 1, 1})
                                               .state("Gone", 1.2f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 1.0f)
                                               .key(1.2f, 0.0f)
                                               .track(AnimationTrack::Property::LocalScale)
                                               .key(0, Vector3{1, 1, 1})
                                               .key(1.2f, Vector3{1.08f, 1.08f, 1})
                                               .inState("Shown")
                                               .to("Gone")
                                               .when("dissapear")
                                               .build();
    return anim;
}

// The CanvasGroup gives the Alpha track one value for the whole group, so pictures and texts under
// it fade together. The logo and the message share the controller but have an animator each, so
// "dissapear" must be set on both for the whole card to go.
Animator& titleGroup(GameObject& g) {
    g.addComponent<CanvasGroup>();
    auto& anim = g.addComponent<Animator>();
    anim.controller = &titleAnimation();
    return anim;
}

void buildSplash(Scene& scene) {
    screenCamera(scene, {0.010f, 0.012f, 0.040f, 1});

    GameObject& saveKit = scene.create("SaveScript");
    saveKit.addComponent<JSONController>();
    auto& save = saveKit.addComponent<SaveScript>();

    GameObject& canvas = scene.create("SplashCanvas");
    canvas.addComponent<Canvas>();
    starfield(canvas, kFrontEndStarsArt, {1, 1, 1, 1});

    // The team logo is the game's emblem over its name; the splash sets the emblem's look on the logo itself.
    GameObject& logo = canvas.createChild("TeamLogo");
    place(logo, {0.5f, 0.5f}, {0, 390}, {620, 620});
    Animator& logoAnim = titleGroup(logo);
    logo.addComponent<Image>().art = kEmblemDogArt;
    // The name, lifted off the stars by a shadow in the emblem's blue.
    line(logo, "TitleShadow", {0, -440}, {1000, 280}, "QEL", 240, {0.10f, 0.30f, 0.60f, 0.8f}, true);
    line(logo, "Title", {0, -430}, {1000, 280}, "QEL", 240, {0.88f, 0.96f, 1.0f, 1}, true);

    GameObject& message = canvas.createChild("Message");
    place(message, {0.5f, 0.5f}, {0, -420}, {1000, 300});
    Animator& messageAnim = titleGroup(message);
    line(message, "Mission", {0, 40}, {1000, 90}, "-  PROLOGUE  -", 60, {1.0f, 0.70f, 0.32f, 1}, true);
    line(message, "Crew", {0, -50}, {1000, 70}, "DOG  ·  CAT  ·  HAWK  ·  RIZO", 40, {0.62f, 0.72f, 0.90f, 1});

    // The splash's own fade, under the fade kit's.
    GameObject& fadeCanvas = scene.create("SplashFadeCanvas");
    fadeCanvas.addComponent<Canvas>().sortingOrder = 50;
    GameObject& ownFade = fadeCanvas.createChild("SplashFade");
    fill(ownFade);
    auto& ownFadeImage = ownFade.addComponent<Image>();
    ownFadeImage.color = {0, 0, 0, 1};
    auto& ownGroup = ownFade.addComponent<CanvasGroup>();
    ownGroup.alpha = 1;
    ownGroup.blocksRaycasts = false;

    // Under the title, over the splash's own fade: shown only when the save cannot be read.
    GameObject& noticeCanvas = scene.create("SaveNoticeCanvas");
    noticeCanvas.addComponent<Canvas>().sortingOrder = 60;
    Text& notice = line(noticeCanvas, "SaveCannotBeRead", {0, -760}, {1000, 300}, "", 34, {1.0f, 0.55f, 0.45f, 1});
    notice.gameObject().setActive(false);

    FadeKit kit = addFadeKit(scene);

    GameObject& splash = scene.create("SplashScreen");
    AudioSource& music = frontend::menuMusic(scene);
    auto& s = splash.addComponent<StartSplashScreen>();
    s.animTeamLogo = &logoAnim;
    s.imagenNormalDog = kEmblemDogArt;
    s.imagenClassicDogSelected = kEmblemClassicDogArt;
    s.animMessage = &messageAnim;
    s.Fade = &ownFadeImage;
    s.SplashScreenMusic = &music;
    s.scriptDeGuardado = &save;
    s.scriptFadeFinal = kit.fade;
    s.avisoPartidaIlegible = &notice;
    s.textoPartidaIlegibleING = frontEndLine("splash.saveCannotBeRead").ing;
    s.textoPartidaIlegibleES = frontEndLine("splash.saveCannotBeRead").es;
}
} // namespace

// The builder is stored under the scene's name, so this must run before that name is asked for.
void registerSplashScene() { SceneManager::registerScene(std::string(kSplashSceneName), &buildSplash); }
