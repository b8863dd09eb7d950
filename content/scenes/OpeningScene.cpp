// Inventory of the opening: the cutscene kit with the cinematic hero, the three wingmen's spawners, the end
// controller, the dialogs O-1 to O-5, and the mission banner with its two tap detectors.
#include "content/scenes/OpeningScene.h"

#include "content/art/HudArt.h"
#include "content/art/PortraitArt.h"
#include "content/scenes/PauseKit.h"
#include "content/scenes/CutsceneKit.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/HudLanguage.h"
#include "content/scenes/Stage1Scene.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/CinematicTemplates.h"
#include "content/texts/CutsceneTexts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/core/PoolReservations.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/frontend/StartMissionController.h"
#include "game/story/IntroAndEndingSceneMainController.h"
#include "game/story/MasterDialogController.h"

#include <string>

namespace {
using frontend::box;
using Who = DialogController::DialogoPersonaje;
using P = AnimationTrack::Property;

// Text colours by role: kInk for titles, names and values, kMuted for the small captions over
// them, kAccent for the title rule and the two prompts.
const Color kInk{0.93f, 0.96f, 1.0f, 1};
const Color kAccent{0.38f, 0.86f, 1.0f, 1};
const Color kMuted{0.62f, 0.68f, 0.82f, 1};
const Color kCard{0.03f, 0.06f, 0.14f, 0.88f};

// Off -> In (fade in) -> Out (fade out) -> Off, on "muestraMission".
const AnimatorController& panelAnimation() {
    // A function-local static, built on the first call and kept until the program ends. The
    // animators store its address, so it has to outlive each scene that uses it, and all four
    // panels share this one graph. Out has two ways on: raising the flag again goes back to In,
    // otherwise the state plays its 0.5 s to the end and rests in Off, where alpha stays 0.
    static const AnimatorController anim = AnimatorBuilder("MissionPanel")
                                               .boolParam("muestraMission")
                                               .state("Off", 0.1f)
                                               .track(P::Alpha)
                                               .key(0, 0.0f)
                                               .to("In")
                                               .when("muestraMission")
                                               .state("In", 0.4f)
                                               .track(P::Alpha)
                                               .key(0, 0.0f)
                                               .key(0.4f, 1.0f)
                                               .to("Out")
                                               .whenNot("muestraMission")
                                               .state("Out", 0.5f)
                                               .track(P::Alpha)
                                               .key(0, 1.0f)
                                               .key(0.5f, 0.0f)
                                               .to("In")
                                               .when("muestraMission")
                                               .inState("Out")
                                               .to("Off")
                                               .exitTime(1)
                                               .build();
    return anim;
}

// The first and last keys are both 1.0, so the loop has no jump: alpha falls to 0.35 at 0.7 s and
// is back at full by 1.4 s. It takes no parameter and therefore pulses without being told to.
const AnimatorController& promptAnimation() {
    static const AnimatorController anim = AnimatorBuilder("MissionPrompt")
                                               .state("Pulse", 1.4f)
                                               .loop()
                                               .track(P::Alpha)
                                               .key(0, 1.0f)
                                               .key(0.7f, 0.35f)
                                               .key(1.4f, 1.0f)
                                               .build();
    return anim;
}

// Both anchors fall on one point, which makes sizeDelta the real size and pos an offset from that
// point, the parent's centre by default. It adds the RectTransform itself, so call it once for an
// object and not on one that already has its own.
RectTransform& place(GameObject& g, Vector2 pos, Vector2 size, Vector2 anchor = {0.5f, 0.5f}) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// The banner's cards are a shade more see-through than the ending's.
GameObject& card(GameObject& parent, const char* name, Vector2 pos, Vector2 size) {
    return frontend::card(parent, name, pos, size, kCard);
}

// For words that exist in several languages: followLanguage supplies the Text, and only its style
// is set here. Words written into t.text by hand would bypass the language handling; use plain()
// for those.
Text& label(GameObject& parent, const char* name, Vector2 pos, Vector2 size, const SceneText& line, float fontSize,
            Color c, bool bold = true, Text::Align align = Text::Align::Center) {
    GameObject& g = parent.createChild(name);
    place(g, pos, size);
    Text& t = followLanguage(g, line);
    t.fontSize = fontSize;
    t.color = c;
    t.bold = bold;
    t.align = align;
    return t;
}

// For words that are the same in every language, such as the pilots' names, or that start from a
// fixed value, such as the lives count.
Text& plain(GameObject& parent, const char* name, Vector2 pos, Vector2 size, const char* text, float fontSize, Color c,
            Text::Align align = Text::Align::Center) {
    GameObject& g = parent.createChild(name);
    place(g, pos, size);
    auto& t = g.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = c;
    t.bold = true;
    t.align = align;
    return t;
}

// Sets the lower bound and the colours only. The maximum and the current value are left to whoever
// receives the slider, here the banner controller through its Results fields.
Slider& bar(GameObject& parent, const char* name, Vector2 pos, Vector2 size, Color fillColor) {
    GameObject& g = parent.createChild(name);
    place(g, pos, size);
    auto& s = g.addComponent<Slider>();
    s.minValue = 0;
    s.fill = fillColor;
    s.background = {0.09f, 0.11f, 0.20f, 0.95f};
    return s;
}

Image& picture(GameObject& parent, const char* name, Vector2 pos, float size, const char* art) {
    GameObject& g = parent.createChild(name);
    place(g, pos, {size, size});
    auto& img = g.addComponent<Image>();
    img.art = art;
    return img;
}

// A panel of the banner: hidden until its turn, shown and withdrawn by its animator.
GameObject& panel(GameObject& canvas, const char* name, Ref<Animator>& anim) {
    // Anchors from 0 to 1 with a zero sizeDelta stretch the panel over the whole canvas, so its
    // children are placed from the canvas centre. The CanvasGroup fades them all together, and its
    // alpha starts at 0 so that nothing shows before the animator has run. The animator is handed
    // back through anim, because the banner controller needs it to raise "muestraMission".
    GameObject& g = canvas.createChild(name);
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    g.addComponent<CanvasGroup>().alpha = 0;
    auto& a = g.addComponent<Animator>();
    a.controller = &panelAnimation();
    anim = &a;
    return g;
}

// Returns the object rather than its animator: the pulse needs no steering, so the controller only
// has to deal with the prompt as a whole.
GameObject& prompt(GameObject& canvas, const char* name, float y, const SceneText& line) {
    GameObject& g = canvas.createChild(name);
    place(g, {0, y}, {1000, 90});
    g.addComponent<CanvasGroup>();
    Text& t = followLanguage(g, line);
    t.fontSize = 50;
    t.bold = true;
    t.color = kAccent;
    g.addComponent<Animator>().controller = &promptAnimation();
    return g;
}

// Builds the canvas and fills the controller's references on the way, so the controller must
// already exist. The scene owns the objects; banner only refers to them.
void buildBanner(Scene& scene, StartMissionController& banner) {
    GameObject& canvas = scene.create("MissionCanvas");
    canvas.addComponent<Canvas>().sortingOrder = 8;

    // The mission's name, over a dimmed field.
    GameObject& name = panel(canvas, "MissionNamePanel", banner.animMissionName);
    // Created before the texts so that it lies behind them, and inside the name panel so that it
    // fades in and out with the title.
    GameObject& dim = name.createChild("Dim");
    auto& dimRt = dim.addComponent<RectTransform>();
    dimRt.anchorMin = {0, 0};
    dimRt.anchorMax = {1, 1};
    dimRt.sizeDelta = {0, 0};
    dim.addComponent<Image>().color = {0.0f, 0.01f, 0.04f, 0.62f};
    label(name, "MissionLabel", {0, 655}, {900, 70}, cutsceneLine("banner.mission"), 52, kMuted);
    // The same line in the same size as the title, 6 to the right and 6 lower (526 against 532).
    // It comes first so that the title is drawn over it.
    label(name, "MissionTitleShadow", {6, 526}, {1000, 170}, cutsceneLine("banner.prologue"), 150,
          {0.05f, 0.20f, 0.45f, 0.9f});
    label(name, "MissionTitle", {0, 532}, {1000, 170}, cutsceneLine("banner.prologue"), 150, kInk);
    box(name, "TitleRule", {0, 430}, {620, 6}, kAccent, 3);

    // The difficulty, with one of its two badges.
    GameObject& difficulty = panel(canvas, "DifficultyPanel", banner.animDifficulty);
    label(difficulty, "DifficultyLabel", {0, 340}, {900, 60}, cutsceneLine("banner.difficulty"), 44, kMuted);
    auto badge = [&](const char* n, const char* key, Color c) -> GameObject& {
        Image& b = box(difficulty, n, {0, 250}, {440, 100}, c, 50);
        GameObject& g = b.gameObject();
        Text& t = followLanguage(g, cutsceneLine(key));
        t.fontSize = 56;
        t.bold = true;
        t.color = kInk;
        return g;
    };
    // Both badges sit on the same spot, so only one of them may be visible at a time. The choice
    // is not made here; the controller gets a reference to each.
    banner.selectedNormalDif = &badge("BadgeNormal", "banner.normal", {0.16f, 0.36f, 0.78f, 1});
    banner.selectedOriginalDif = &badge("BadgeOriginal", "banner.original", {0.78f, 0.42f, 0.10f, 1});

    // The hero: portrait, health and lives.
    GameObject& dog = panel(canvas, "DogStatsPanel", banner.animDogStats);
    GameObject& dogCard = card(dog, "DogCard", {0, 0}, {920, 250});
    followHeroLook(picture(dogCard, "DogPortrait", {-330, 0}, 200, kPortraitDogArt).gameObject());
    // Caption, name and health bar share a left edge at -210: 70 - 560/2 for the texts and 60 -
    // 540/2 for the bar. The portrait ends at -330 + 100 = -230, which leaves a gap of 20.
    // Changing a width means moving its centre too.
    label(dogCard, "PilotLabel", {70, 72}, {560, 60}, cutsceneLine("banner.pilot"), 40, kMuted, true,
          Text::Align::Left);
    plain(dogCard, "DogName", {70, 18}, {560, 60}, "DOG", 54, kInk, Text::Align::Left);
    banner.ResultsDogSlider = &bar(dogCard, "ResultsDogSlider", {60, -60}, {540, 40}, {0.30f, 0.90f, 0.50f, 1});
    picture(dogCard, "LivesIcon", {270, 40}, 70, kHudShipIconArt);
    banner.ResultsLiveText = &plain(dogCard, "ResultsLiveText", {370, 40}, {140, 70}, "x 3", 54, kInk,
                                    Text::Align::Left);

    // The wingmen: portrait, name and energy each.
    GameObject& allies = panel(canvas, "AllyStatsPanel", banner.animAllyStats);
    // Spans -570 to -170, so it clears the hero's card, which ends at -125, and the upper prompt,
    // whose top is at -655.
    GameObject& squad = card(allies, "SquadCard", {0, -370}, {920, 400});
    label(squad, "SquadLabel", {0, 158}, {800, 60}, cutsceneLine("banner.squad"), 40, kMuted);
    // slot points at the controller's own field, which lets one loop fill three differently named
    // sliders. The name is used both as the displayed text and as part of the object names, for
    // example "CATPortrait" and "ResultsCATSlider".
    struct Row {
        const char* name;
        const char* art;
        Color color;
        Ref<Slider>* slot;
    } rows[] = {{"CAT", kPortraitCatArt, {1.0f, 0.70f, 0.25f, 1}, &banner.ResultsCatSlider},
                {"RIZO", kPortraitRizoArt, {0.55f, 0.95f, 0.35f, 1}, &banner.ResultsRizoSlider},
                {"HAWK", kPortraitHawkArt, {0.45f, 0.70f, 1.0f, 1}, &banner.ResultsHawkSlider}};
    // Rows fall at 68, -32 and -132. The last portrait reaches down to -180, inside the card's
    // lower edge at -200; a fourth row would need a taller card.
    float y = 68;
    for (const Row& r : rows) {
        picture(squad, (std::string(r.name) + "Portrait").c_str(), {-360, y}, 96, r.art);
        plain(squad, (std::string(r.name) + "Name").c_str(), {-190, y}, {200, 60}, r.name, 44, r.color,
              Text::Align::Left);
        *r.slot = &bar(squad, (std::string("Results") + r.name + "Slider").c_str(), {150, y}, {500, 34}, r.color);
        y -= 100;
    }

    banner.tapToContinue = &prompt(canvas, "TapToContinue", -700, cutsceneLine("banner.continue"));
    banner.historyModeTapToStart = &prompt(canvas, "TapToStart", -780, cutsceneLine("banner.start"));
}

// The order matters: the core comes first because it supplies the script, the scene change and the
// music, then the spawners, since both the end controller and the dialog lines refer to them.
void buildOpening(Scene& scene) {
    CutsceneCore core = buildCutsceneCore(scene, CutsceneLayout::Portrait, CineDogP, sounds::kMusicOpening, false,
                                          kStage1SceneName);

    // Each spawner has two users: the dialog line that brings its wingman in, and the end
    // controller. One pooled copy of each is reserved below.
    auto spCat = addCinematicSpawner(scene, "SpCineCAT", CineCatP);
    auto spHawk = addCinematicSpawner(scene, "SpCineHAWK", CineHawkP);
    auto spRizo = addCinematicSpawner(scene, "SpCineRIZO", CineRizoP);
    // Built before play, so that no arrival stalls a frame.
    scene.create("OpeningPools").addComponent<PoolReservations>().reservas = {
        {&CineCatP, 1}, {&CineHawkP, 1}, {&CineRizoP, 1}};

    GameObject& intro = scene.create("IntroController");
    auto& end = intro.addComponent<IntroAndEndingSceneMainController>();
    end.escenaEnding = false;
    end.scriptInstanciarCat = spCat;
    end.scriptInstanciarHawk = spHawk;
    end.scriptInstanciarRizo = spRizo;
    end.scriptCambioEscena = core.change;
    end.scriptControlDialogos = core.script;
    // The lambda outlives this function, so it captures a Ref by value instead of the local
    // reference, and tests it before the call in case the controller is gone.
    Ref<IntroAndEndingSceneMainController> ending = &end;
    auto finish = [ending] { if (ending) ending->activaFinIntro(); };

    // The wingmen arrive with O-2 to O-4, in the order CAT, HAWK, RIZO. The hero speaks first and
    // last and needs no spawner, as the core was built with him. Finishing hangs on O-5, so a line
    // added after it has to take finish over.
    addCutsceneLines(scene, core,
                     {{"O-1", 1, Who::Dog, {}, {}},
                      {"O-2", 8, Who::Cat, {spawnOn(spCat)}, {}},
                      {"O-3", 15, Who::Hawk, {spawnOn(spHawk)}, {}},
                      {"O-4", 22, Who::Rizo, {spawnOn(spRizo)}, {}},
                      {"O-5", 29, Who::Dog, {}, {finish}}});

    auto& banner = intro.addComponent<StartMissionController>();
    banner.contadorMuestraMision = 4;
    banner.contRetiraTodo = 2;
    banner.altavozMusica = core.music;
    // The same track is also given to buildCutsceneCore above, so a change of music has to be made
    // in both places.
    banner.musicaIntroudccion = sounds::kMusicOpening;
    buildBanner(scene, banner);

    // A double tap on the complete banner dismisses it.
    auto& bannerTaps = scene.create("MissionBannerTaps").addComponent<DoubleTapDetect>();
    Ref<StartMissionController> b = &banner;
    // Only the double tap has an action; a single tap does nothing through this detector.
    bannerTaps.EventoDoubleTap = {[b] { if (b) b->saltarpantallaMission(); }};
    banner.scriptSaltarLetreroMision = &bannerTaps;

    // Then any tap skips the rest: the squad leaves at once and the line being said is cut short.
    auto& skipTaps = scene.create("PresentationTaps").addComponent<DoubleTapDetect>();
    // core is a local, so the script reference is copied out for the lambda to keep.
    Ref<MasterDialogController> script = core.script;
    auto cut = [script] { if (script) script->DesactivaDialogoActual(); };
    // Both events carry the same two actions, so a tap skips however the detector classifies it.
    // finish is thus reachable from here as well as from O-5.
    skipTaps.EventoSingleTap = {finish, cut};
    skipTaps.EventoDoubleTap = {finish, cut};
    banner.scriptSaltarPresentacion = &skipTaps;
}
} // namespace

// Only the builder's address is passed on; calling this creates no objects. It has to run before
// the scene is asked for by name.
void registerOpeningScene() { SceneManager::registerScene(std::string(kOpeningSceneName), &buildOpening); }
