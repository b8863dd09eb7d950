// Inventory of the ending: the landscape cutscene kit with the cinematic hero, the three wingmen's spawners, the
// end controller, the dialogs E-1 to E-5 with the tap to skip them, and the results screen: title, difficulty,
// the hero's and the squad's figures, the score, and the double tap that leaves.
#include "content/scenes/EndingScene.h"

#include "content/art/HudArt.h"
#include "content/art/PortraitArt.h"
#include "content/scenes/PauseKit.h"
#include "content/scenes/CutsceneKit.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/HudLanguage.h"
#include "content/scenes/MainMenuScene.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/CinematicTemplates.h"
#include "content/texts/EndingTexts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/story/IntroAndEndingSceneMainController.h"
#include "game/story/MasterDialogController.h"

#include <string>

namespace {
using Who = DialogController::DialogoPersonaje;
using frontend::box;
using frontend::card;
using frontend::fill;
using frontend::place;

// Palette of the results text: kInk for the title, names and badges, kAccent for the rule and the
// closing prompt, kGold for the score, kMuted for captions.
const Color kInk{0.93f, 0.96f, 1.0f, 1};
const Color kAccent{0.38f, 0.86f, 1.0f, 1};
const Color kGold{1.0f, 0.84f, 0.40f, 1};
const Color kMuted{0.62f, 0.68f, 0.82f, 1};

// Built once and shared by five of the results panels. Each panel has its own Animator, so one can
// fade in while the others stay hidden. The function-local static matters: panel() keeps only the
// address, so the controller has to outlive the scene.
const AnimatorController& panelAnimation() {
    static const AnimatorController anim = AnimatorBuilder::fadeOnBool("ResultsPanel", "muestraScore", 0.4f);
    return anim;
}

// Stays at alpha 0 until "muestraScore" is set, then loops between 1 and 0.35. The first and last
// keys of the loop are both 1, so it restarts without a jump. No transition leads back to
// "Hidden".
const AnimatorController& pulseAnimation() {
    static const AnimatorController anim = AnimatorBuilder("ResultsPrompt")
                                               .boolParam("muestraScore")
                                               .state("Hidden", 0.1f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.0f)
                                               .to("Pulse").when("muestraScore")
                                               .state("Pulse", 1.4f)
                                               .loop()
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 1.0f)
                                               .key(0.7f, 0.35f)
                                               .key(1.4f, 1.0f)
                                               .build();
    return anim;
}

// Has no parameter and a single state, so the prompt pulses without anyone triggering it.
const AnimatorController& skipAnimation() {
    static const AnimatorController anim = AnimatorBuilder("SkipPrompt")
                                               .state("Pulse", 1.6f)
                                               .loop()
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.8f)
                                               .key(0.8f, 0.3f)
                                               .key(1.6f, 0.8f)
                                               .build();
    return anim;
}

// A bold line looked up by `key` that follows the chosen language. `pos` is measured from the
// parent's centre, as in the other helpers here.
Text& label(GameObject& parent, const char* name, Vector2 pos, Vector2 size, const char* key, float fontSize, Color c,
            Text::Align align = Text::Align::Center) {
    GameObject& g = parent.createChild(name);
    place(g, {0.5f, 0.5f}, pos, size);
    Text& t = followLanguage(g, endingLine(key));
    t.fontSize = fontSize;
    t.color = c;
    t.bold = true;
    t.align = align;
    return t;
}

// Fixed text for names and figures, which read the same in both languages; use label() for
// anything that needs translating.
Text& plain(GameObject& parent, const char* name, Vector2 pos, Vector2 size, const char* text, float fontSize, Color c,
            Text::Align align = Text::Align::Center) {
    Text& t = frontend::line(parent, name, pos, size, text, fontSize, c, true);
    t.align = align;
    return t;
}

// Sets only place and colours; the value is left to whoever receives the returned slider.
Slider& bar(GameObject& parent, const char* name, Vector2 pos, Vector2 size, Color fillColor) {
    GameObject& g = parent.createChild(name);
    place(g, {0.5f, 0.5f}, pos, size);
    auto& s = g.addComponent<Slider>();
    s.fill = fillColor;
    s.background = {0.09f, 0.11f, 0.20f, 0.95f};
    return s;
}

GameObject& picture(GameObject& parent, const char* name, Vector2 pos, float size, const char* art) {
    GameObject& g = parent.createChild(name);
    place(g, {0.5f, 0.5f}, pos, {size, size});
    g.addComponent<Image>().art = art;
    return g;
}

// Makes a canvas-wide group that starts at alpha 0 and stores its Animator in `anim`, the caller's
// handle for showing it. Children fade with the group, so whatever should appear together belongs
// in one panel. `controller` is kept by address and must outlive the panel, so never pass a
// temporary.
GameObject& panel(GameObject& canvas, const char* name, Ref<Animator>& anim,
                  const AnimatorController& controller = panelAnimation()) {
    GameObject& g = canvas.createChild(name);
    fill(g);
    g.addComponent<CanvasGroup>().alpha = 0;
    auto& a = g.addComponent<Animator>();
    a.controller = &controller;
    anim = &a;
    return g;
}

// Builds six panels and fills the matching references in `r`, so that each can be revealed
// separately. The panels cover the whole canvas, so their direct children use canvas coordinates:
// x from -960 to 960, y from -540 to 540. For example, the left card at x -470, 860 wide, spans
// -900 to -40, and the right one spans 40 to 900.
void buildResults(Scene& scene, FinalResultsScreenController& r) {
    GameObject& canvas = scene.create("ResultsCanvas");
    Canvas& c = canvas.addComponent<Canvas>();
    // One above the skip canvas, which uses 7, so the results draw over the skip prompt.
    c.sortingOrder = 8;
    c.turned = true; // read with the phone sideways, as the ending is played
    c.referenceResolution = {1920, 1080};

    // The title over a dimmed field, so the figures read over the flying squad.
    GameObject& title = panel(canvas, "TitlePanel", r.animadorTitulo);
    // A child of the title panel, so the dimming fades in together with the title although it
    // covers the whole screen.
    GameObject& dim = title.createChild("Dim");
    fill(dim);
    dim.addComponent<Image>().color = {0.0f, 0.01f, 0.04f, 0.72f};
    label(title, "MissionName", {0, 460}, {1000, 70}, "results.mission", 48, kMuted);
    // The shadow is the same line moved 5 right and 5 down. Sharing the key keeps both copies in
    // step when the language changes.
    label(title, "TitleShadow", {5, 375}, {1060, 120}, "results.title", 84, {0.05f, 0.20f, 0.45f, 0.9f});
    label(title, "Title", {0, 380}, {1060, 120}, "results.title", 84, kInk);
    box(title, "TitleRule", {0, 305}, {640, 6}, kAccent, 3);

    GameObject& difficulty = panel(canvas, "DifficultyPanel", r.animDifficulty);
    label(difficulty, "DifficultyLabel", {0, 245}, {900, 60}, "results.difficulty", 42, kMuted);
    // Both badges are made at the same spot, and nothing here picks one; the results controller
    // receives both. The text sits on the box's own object, so hiding a badge hides its word too.
    // A radius of 45 is half the height of 90, which gives round ends.
    auto badge = [&](const char* name, const char* key, Color c) -> GameObject& {
        GameObject& g = box(difficulty, name, {0, 175}, {420, 90}, c, 45).gameObject();
        Text& t = followLanguage(g, endingLine(key));
        t.fontSize = 52;
        t.bold = true;
        t.color = kInk;
        return g;
    };
    r.selectedNormalDif = &badge("BadgeNormal", "results.normal", {0.16f, 0.36f, 0.78f, 1});
    r.selectedOriginalDif = &badge("BadgeOriginal", "results.original", {0.78f, 0.42f, 0.10f, 1});

    GameObject& dog = panel(canvas, "DogStatsPanel", r.animadorDogStats);
    GameObject& dogCard = card(dog, "DogCard", {-470, -25}, {860, 250});
    followHeroLook(picture(dogCard, "DogPortrait", {-330, 0}, 200, kPortraitDogArt));
    // Offsets are now from the card's centre. Caption, name and bar share a left edge at -210 (70
    // - 280, and 60 - 270 for the bar), 20 clear of the portrait, which ends at -230. Changing a
    // width means moving its centre too.
    label(dogCard, "PilotLabel", {70, 72}, {560, 60}, "results.pilot", 40, kMuted, Text::Align::Left);
    plain(dogCard, "DogName", {70, 18}, {560, 60}, "DOG", 54, kInk, Text::Align::Left);
    r.ResultsDogSlider = &bar(dogCard, "ResultsDogSlider", {60, -60}, {540, 40}, {0.30f, 0.90f, 0.50f, 1});
    picture(dogCard, "LivesIcon", {270, 40}, 70, kHudShipIconArt);
    r.ResultsLiveText = &plain(dogCard, "ResultsLiveText", {370, 40}, {140, 70}, "x 0", 54, kInk, Text::Align::Left);

    GameObject& allies = panel(canvas, "AllyStatsPanel", r.animadorAllyStats);
    GameObject& squad = card(allies, "SquadCard", {470, -100}, {860, 400});
    label(squad, "SquadLabel", {0, 158}, {800, 60}, "results.squad", 40, kMuted);
    // `slot` points at the controller's own reference, so the loop below can fill three different
    // fields with the same code.
    struct Row {
        const char* name;
        const char* art;
        Color color;
        Ref<Slider>* slot;
    } rows[] = {{"CAT", kPortraitCatArt, {1.0f, 0.70f, 0.25f, 1}, &r.ResultsCatSlider},
                {"RIZO", kPortraitRizoArt, {0.55f, 0.95f, 0.35f, 1}, &r.ResultsRizoSlider},
                {"HAWK", kPortraitHawkArt, {0.45f, 0.70f, 1.0f, 1}, &r.ResultsHawkSlider}};
    // Rows are centred at 68, -32 and -132. A portrait is 96 high, so the step of 100 leaves a gap
    // of 4, and the last one ends at -180, inside the card's lower edge at -200. A fourth row
    // would not fit.
    float y = 68;
    for (const Row& row : rows) {
        picture(squad, (std::string(row.name) + "Portrait").c_str(), {-360, y}, 96, row.art);
        plain(squad, (std::string(row.name) + "Name").c_str(), {-190, y}, {200, 60}, row.name, 44, row.color,
              Text::Align::Left);
        *row.slot = &bar(squad, (std::string("Results") + row.name + "Slider").c_str(), {150, y}, {500, 34}, row.color);
        y -= 100;
    }

    GameObject& score = panel(canvas, "ScorePanel", r.animadorPuntuacion);
    GameObject& plate = card(score, "ScorePlate", {-470, -250}, {860, 150});
    // 40 pixels inside its plate, so that a seven-digit score shrinks before it reaches the edge.
    r.ResultsScoreText = &plain(plate, "ResultsScoreText", {0, 0}, {780, 110}, "", 72, kGold);
    // Belongs to the score panel rather than the plate, so it sits below the plate, whose lower
    // edge is at -325, yet fades in with it.
    label(score, "BonusNote", {-470, -355}, {860, 50}, "results.bonus", 34, kMuted);

    // The pulse answers to the same "muestraScore" flag as the fading panels, so all six can be
    // switched on in the same way.
    GameObject& prompt = panel(canvas, "TapToSkipResults", r.TapToSkipResults, pulseAnimation());
    label(prompt, "ContinueText", {0, -460}, {1000, 80}, "results.continue", 50, kAccent);
}

// Creates the shared cutscene parts first, since the later steps take their references from
// `core`. From there the dialogs drive the scene: the first brings in the wingmen and offers the
// skip, and the end of the last closes the story and opens the results. A tap on the skip prompt
// takes that same exit early, and a double tap on the results leaves.
void buildEnding(Scene& scene) {
    CutsceneCore core = buildCutsceneCore(scene, CutsceneLayout::Landscape, CineDogLHome, sounds::kMusicEnding, true,
                                          kMainMenuSceneName);
    // The score is the live one, with the boss's bonus in it.
    if (GameController* gc = core.gc.get()) gc->isResultsScreenScene = true;

    // Made before the dialog table because the first line's events hold these spawners; the ending
    // controller gets them as well.
    auto spCat = addCinematicSpawner(scene, "SpCineCAT", CineCatL);
    auto spHawk = addCinematicSpawner(scene, "SpCineHAWK", CineHawkL);
    auto spRizo = addCinematicSpawner(scene, "SpCineRIZO", CineRizoL);

    GameObject& ctl = scene.create("EndingController");
    auto& end = ctl.addComponent<IntroAndEndingSceneMainController>();
    end.escenaEnding = true;
    end.scriptInstanciarCat = spCat;
    end.scriptInstanciarHawk = spHawk;
    end.scriptInstanciarRizo = spRizo;
    end.scriptCambioEscena = core.change;
    end.scriptControlDialogos = core.script;

    auto& results = ctl.addComponent<FinalResultsScreenController>();
    results.scriptCambioEscena = core.change;
    buildResults(scene, results);

    // The events below run long after this function has returned, so the lambdas copy these
    // references instead of capturing locals. Each tests its reference before the call, so an
    // empty one makes the event do nothing.
    Ref<IntroAndEndingSceneMainController> ending = &end;
    Ref<FinalResultsScreenController> res = &results;
    Ref<MasterDialogController> script = core.script;
    auto finish = [ending] { if (ending) ending->activaFinIntro(); };
    auto toResults = [res] { if (res) res->activaPantallaResultados(); };
    auto offerSkip = [res] { if (res) res->permiteEsquivarHistoria(); };
    auto cut = [script] { if (script) script->DesactivaDialogoActual(); };

    // Any tap once the squad has gathered skips the rest of the story.
    GameObject& skipCanvas = scene.create("SkipCanvas");
    Canvas& skipC = skipCanvas.addComponent<Canvas>();
    skipC.sortingOrder = 7;
    skipC.turned = true;
    skipC.referenceResolution = {1920, 1080};
    GameObject& skip = skipCanvas.createChild("HistoryTapToSkip");
    fill(skip);
    skip.addComponent<CanvasGroup>();
    skip.addComponent<Animator>().controller = &skipAnimation();
    label(skip, "SkipText", {720, -500}, {400, 60}, "ending.skip", 38, kMuted);
    auto& skipTaps = skip.addComponent<DoubleTapDetect>();
    // Both kinds of tap run the same list, so a quick second tap cannot miss the skip. It does
    // what the end of E-5 does, plus `cut`, because here a line may still be showing.
    skipTaps.EventoSingleTap = {finish, toResults, cut};
    skipTaps.EventoDoubleTap = {finish, toResults, cut};
    results.historyTapToSkip = &skip;
    results.scriptSaltarEnding = &skipTaps;

    // Only the double tap is wired, so a single tap does not leave the results by accident.
    auto& leave = scene.create("ResultsTaps").addComponent<DoubleTapDetect>();
    Ref<ChangeScene> change = core.change;
    leave.EventoDoubleTap = {[change] { if (change) change->activaFinDelJuego(); }};
    results.scriptFinalizarMenu = &leave;

    // `id` is both the text key and the end of the object's name: "E-1" gives "DialogoE-1". `time`
    // must not be 0, since addDialog then waits for a caller to show the line.
    struct Line {
        const char* id;
        float time;
        Who who;
        EventList begin, end;
    };
    // The lines start 7 apart, from 1 to 29. Only E-5 carries the exit, so a line added after it
    // would start once the results had been called for.
    const Line lines[] = {
        {"E-1", 1, Who::Dog, {spawnOn(spCat), spawnOn(spHawk), spawnOn(spRizo), offerSkip}, {}},
        {"E-2", 8, Who::Cat, {}, {}},
        {"E-3", 15, Who::Hawk, {}, {}},
        {"E-4", 22, Who::Rizo, {}, {}},
        {"E-5", 29, Who::Dog, {}, {finish, toResults}},
    };
    // The table is local, so its event lists are copied into each dialog. The master script
    // receives the dialogs in table order.
    for (const Line& l : lines) {
        DialogController& d = addDialog(scene, core.dialogs, (std::string("Dialogo") + l.id).c_str(), l.who, l.time,
                                        endingLine(l.id));
        d.eventoAlPrincipio = l.begin;
        d.eventoAlFinal = l.end;
        if (MasterDialogController* m = script.get()) m->dialogosFase.push_back(&d);
    }
}
} // namespace

// Only stores the builder under the scene's name; nothing is created until the scene manager runs
// it.
void registerEndingScene() { SceneManager::registerScene(std::string(kEndingSceneName), &buildEnding); }
