/*
 * Builds the parts stages share: boundary, background, camera, HUD, game-over panel and the core
 * object with controller, dialogs, saving and music. Pieces that take a StageFrame choose upright
 * or sideways measures from it, so one stage has to pass the same frame throughout. buildStageHud
 * and buildGameOverPanel return the widgets that change during play, and buildStageCore hands them
 * to GameController and SaveScript, so it runs after both. From then on those scripts, not this
 * code, drive the widgets.
 */
#include "content/scenes/PortraitStageKit.h"

#include "content/PhysicsLayers.h"
#include "content/art/BackgroundArt.h"
#include "content/art/HudArt.h"
#include "content/art/PortraitArt.h"
#include "content/scenes/HudLanguage.h"
#include "content/scenes/PauseKit.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/PickupTemplates.h"
#include "content/templates/PlayerTemplates.h"
#include "content/texts/Stage1Texts.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/core/CameraShake.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/GameController.h"
#include "game/enemies/DestroyByBoundary.h"
#include "game/spawning/Orv_TextureOffset.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveScript.h"
#include "game/story/MasterDialogController.h"

#include <string>

namespace {
// The "checkpoint saved" line fades in while the save script holds "CheckpointActivado", and out after.
const AnimatorController& checkpointAnimation() {
    // Built at the first call and kept until the program ends. That matters because an Animator is
    // given the controller's address, which has to stay valid in whichever scene uses it.
    static const AnimatorController anim = AnimatorBuilder::fadeOnBool("HudCheckpoint", "CheckpointActivado", 0.25f);
    return anim;
}

// The lives icon pulses while an extra life is being credited.
const AnimatorController& getLifeAnimation() {
    // A beat lasts half a second: scale 1, then 1.35 at 0.25 s, then 1 again. It starts and ends
    // at the same size, so the loop repeats without a jump.
    static const AnimatorController anim = AnimatorBuilder("HudGetLife")
                                               .boolParam("aumentaLive")
                                               .state("Idle", 1.0f)
                                               .state("GetLife", 0.5f)
                                               .loop()
                                               .track(AnimationTrack::Property::LocalScale)
                                               .key(0, Vector3{1, 1, 1})
                                               .key(0.25f, Vector3{1.35f, 1.35f, 1.35f})
                                               .key(0.5f, Vector3{1, 1, 1})
                                               .toggle("Idle", "GetLife", "aumentaLive")
                                               .build();
    return anim;
}
// One point serves as both anchors, so `size` is the real size. With anchor and pivot both {0.5,
// 1}, a `pos` of {0, -200} puts the widget's top edge 200 units under the canvas's top.
RectTransform& place(GameObject& g, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// The boss bar fades in while "activateBossBar" holds, as the fight opens, and fades away when it is cleared at the
// boss's end; in between the boss switches this animator off and its life alone drives the bar.
const AnimatorController& bossBarAnimation() {
    // The states run one way, Hidden to Shown to Gone, and nothing leads out of Gone, so setting
    // the bool again does not bring the bar back. Each fade starts at the alpha the state before
    // it ended on, 0 for Shown and 1 for Gone, so the change of state does not flicker.
    static const AnimatorController anim = AnimatorBuilder("HudBossBar")
                                               .boolParam("activateBossBar")
                                               .state("Hidden", 0.4f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.0f)
                                               .to("Shown")
                                               .when("activateBossBar")
                                               .state("Shown", 0.4f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.0f)
                                               .key(0.4f, 1.0f)
                                               .to("Gone")
                                               .whenNot("activateBossBar")
                                               .state("Gone", 0.5f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 1.0f)
                                               .key(0.5f, 0.0f)
                                               .build();
    return anim;
}

void addBossBar(GameObject& canvas, StageHud& hud, const SceneText& name) {
    GameObject& bar = canvas.createChild("MUESTRAPortraitFinalBossSlider");
    // Between the HUD's top row and the dialog banner, clear of the pause button.
    place(bar, {0.5f, 1}, {0.5f, 1}, {0, -200}, {700, 30});
    // Transparent from the moment it is built, so the bar cannot show before the animator has
    // first written an alpha.
    bar.addComponent<CanvasGroup>().alpha = 0;
    auto& slider = bar.addComponent<Slider>();
    slider.minValue = 0;
    // The bar runs from 0 to 1, so whatever drives it has to give a fraction, not hit points.
    slider.maxValue = 1;
    slider.background = {0.16f, 0.02f, 0.04f, 0.85f};
    slider.fill = {0.95f, 0.16f, 0.12f, 1};
    auto& anim = bar.addComponent<Animator>();
    anim.controller = &bossBarAnimation();
    anim.keepStateOnDisable = true; // switched on again at the boss's end, it fades from where it stood
    GameObject& label = bar.createChild("BossName");
    // Anchored to the bar's top edge and held by its own bottom edge, so the name stands 2 units
    // above the bar. Being a child of the bar, it fades with the bar's CanvasGroup.
    place(label, {0.5f, 1}, {0.5f, 0}, {0, 2}, {700, 44});
    Text& text = followLanguage(label, name);
    text.fontSize = 34;
    text.bold = true;
    text.color = {1.0f, 0.45f, 0.38f, 1};
    // Set nowhere else: a HUD built without a boss name leaves it empty, and buildStageCore checks
    // for that.
    hud.bossBar = &slider;
}

// The sideways stage lays its canvases out on the screen turned a quarter.
Canvas& stageCanvas(GameObject& g, StageFrame frame, int order) {
    // An upright canvas keeps the component's own reference resolution. The orders passed in are 0
    // for the HUD, 10 for the game-over panel and 20 for the save notice; the pause kit's 5, 30
    // and 31 are chosen around them, so change them together.
    auto& c = g.addComponent<Canvas>();
    if (frame == StageFrame::Landscape) {
        c.turned = true;
        c.referenceResolution = {1920, 1080};
    }
    c.sortingOrder = order;
    return c;
}

// `anchor` serves as the pivot too, so `pos` runs from a corner or edge of the canvas to the same
// corner or edge of the widget. Inward is therefore negative x at the right and negative y at the
// top.
struct Place {
    Vector2 anchor, pos, size;
};

// Where the HUD's pieces stand: in the corners upright; smaller and closer to the edge sideways. The checkpoint
// line and the failed-save notice run along the bottom edge, below the ship's place over the finger: the top holds
// the boss bars and the dialogs.
struct HudLayout {
    // The tables below fill these by position. The seven share one type, so swapping two names
    // here would compile and quietly swap two widgets.
    Place portrait, score, health, lives, icon, checkpoint, notSaved;
    float fontSize, lineFontSize;
};

// The tables are static, so the returned reference stays good after the call.
const HudLayout& hudLayout(StageFrame frame) {
    // Upright, the portrait ends at x 32 + 124 = 156 and the score starts at 172. At the bottom
    // the checkpoint line fills 40 to 110 and the notice starts at 110, directly above it, so both
    // can be read at once.
    static const HudLayout portrait{{{0, 1}, {32, -30}, {124, 124}},  {{0, 1}, {172, -36}, {520, 80}},
                                    {{0, 1}, {176, -124}, {380, 26}}, {{1, 1}, {-40, -36}, {200, 80}},
                                    {{1, 1}, {-196, -38}, {76, 76}},  {{0.5f, 0}, {0, 40}, {900, 70}},
                                    {{0.5f, 0}, {0, 110}, {900, 70}}, 60, 44};
    static const HudLayout landscape{{{0, 1}, {28, -22}, {112, 112}},  {{0, 1}, {156, -24}, {480, 70}},
                                     {{0, 1}, {160, -100}, {340, 24}}, {{1, 1}, {-36, -26}, {180, 70}},
                                     {{1, 1}, {-180, -26}, {68, 68}},  {{0.5f, 0}, {0, 40}, {900, 64}},
                                     {{0.5f, 0}, {0, 110}, {900, 64}}, 54, 42};
    return frame == StageFrame::Landscape ? landscape : portrait;
}

// The pieces of the HUD are pinned by their own corner to the canvas's.
RectTransform& place(GameObject& g, const Place& p) { return place(g, p.anchor, p.anchor, p.pos, p.size); }

// Scrolling goes through the texture offset component, set up here to run from top to bottom. The
// layers share one sorting order and differ in height and speed.
void addLayer(Scene& scene, const char* name, const char* art, float y, float speed, Color tint) {
    GameObject& g = scene.create(name);
    g.transform().setPosition({0, y, 0});
    auto& r = g.addComponent<Renderer>();
    r.art = art;
    r.material().color = tint;
    r.sortingOrder = -100;
    auto& scroll = g.addComponent<Orv_TextureOffset>();
    scroll.isVerticalScroll = true;
    scroll.topToBottom = true;
    scroll.scrollSpeed = speed;
}
} // namespace

// Both boxes reach from y -5 to 10, so the ship's plane lies inside them: y 5 upright and y 0
// sideways, as buildStageCore sets it. Moving the ship's plane means checking these boxes too.
void addBoundary(Scene& scene, StageFrame frame) {
    GameObject& g = scene.create("limiteEscenario");
    g.tag = "limiteEscenario";
    g.layer = PhysicsLayers::Boundary;
    auto& box = g.addComponent<BoxCollider>();
    // A trigger reports contacts without pushing back, so objects can cross the edge freely.
    box.isTrigger = true;
    if (frame == StageFrame::Landscape) {
        box.size = {32, 15, 48}; // x -16..16, y -5..10, z -24..24
        box.center = {0, 2.5f, 0};
    } else {
        box.size = {18, 15, 30}; // x -9..9, y -5..10, z -14..16
        box.center = {0, 2.5f, 1};
    }
    g.addComponent<DestroyByBoundary>();
}

// From the lowest layer up, the speed rises from 0.02 through 0.05 to 0.1, so the nearer layers
// slide past faster and the sky gains depth. Just the nebula takes the stage's colour; white
// leaves the star pictures as drawn.
void addBackground(Scene& scene, Color nebula) {
    addLayer(scene, "FondoEstrellasLejanas", kBgDeepStarsArt, -3, 0.02f, {1, 1, 1, 1});
    addLayer(scene, "FondoNebulosa", kBgNebulaArt, -2, 0.05f, nebula);
    addLayer(scene, "FondoEstrellas", kBgStarsArt, -1, 0.1f, {1, 1, 1, 1});
}

// Both cameras look straight down. The sideways one is also turned 90 degrees about the vertical,
// to go with the canvases that stageCanvas turns.
CameraShake& buildMainCamera(Scene& scene, StageFrame frame) {
    if (frame == StageFrame::Landscape) return buildStageCamera(scene, {90, 90, 0}, {0.012f, 0.016f, 0.04f, 1});
    return buildStageCamera(scene, {90, 0, 0}, {0.012f, 0.014f, 0.045f, 1});
}

// Takes any angle and background, for a stage that fits neither of the two standard views. The
// returned shake lets the stage change its settings.
CameraShake& buildStageCamera(Scene& scene, Vector3 euler, Color background) {
    GameObject& cam = scene.create("Main Camera");
    cam.tag = "MainCamera";
    // Above the boundary box, whose top is at y 10, so the whole depth of play lies below the
    // camera.
    cam.transform().setPosition({0, 20, 0});
    cam.transform().setEulerAngles(euler);
    auto& c = cam.addComponent<Camera>();
    c.orthographic = true;
    c.orthographicSize = 10;
    c.backgroundColor = background;
    cam.addComponent<ControlaLimiteJuego>();
    auto& rumble = cam.addComponent<AudioSource>();
    rumble.clip = sounds::kRumble;
    rumble.loop = true;
    auto& shake = cam.addComponent<CameraShake>();
    // Shakes along x and z but not y: the standard cameras look down the y axis, and with an
    // orthographic view a move along it would not show. The limits mirror each other, so the shake
    // does not pull the view to one side.
    shake.axisShakeMin = {-0.15f, 0, -0.15f};
    shake.axisShakeMax = {0.15f, 0, 0.15f};
    shake.timeOfShake = 1.5f;
    return shake;
}

// A null `bossName` means a stage without a boss bar. The returned struct points at widgets owned
// by the scene, so it is of use no longer than the scene is.
StageHud buildStageHud(Scene& scene, const SceneText* bossName, StageFrame frame) {
    const HudLayout& at = hudLayout(frame);
    GameObject& canvas = scene.create("HUDCanvas");
    stageCanvas(canvas, frame, 0);
    StageHud hud;
    hud.canvas = &canvas;

    // The hero's portrait leads the corner, with the score and the health bar beside it.
    GameObject& portrait = canvas.createChild("HeroPortrait");
    place(portrait, at.portrait);
    portrait.addComponent<Image>().art = kPortraitDogArt;
    followHeroLook(portrait);

    GameObject& score = canvas.createChild("ScoreText");
    place(score, at.score);
    auto& scoreText = score.addComponent<Text>();
    scoreText.text = "0";
    scoreText.fontSize = at.fontSize;
    scoreText.bold = true;
    scoreText.align = Text::Align::Left;
    scoreText.color = {0.95f, 0.97f, 1.0f, 1};
    hud.score = &scoreText;

    GameObject& bar = canvas.createChild("HealthBar");
    place(bar, at.health);
    auto& slider = bar.addComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 6;
    slider.background = {0.08f, 0.10f, 0.18f, 0.85f};
    slider.fill = kBarNormal;
    // The fill set above is the starting colour; this component then picks between the same two
    // colours as on the pause panel.
    tintByDifficulty(bar);
    hud.health = &slider;

    GameObject& lives = canvas.createChild("LivesText");
    place(lives, at.lives);
    auto& livesText = lives.addComponent<Text>();
    livesText.text = "x 3";
    livesText.fontSize = at.fontSize;
    livesText.bold = true;
    // Aligned right because the ship icon overlaps the box's left end: upright, the box spans 40
    // to 240 units from the screen's edge and the icon 196 to 272. A much longer text would run
    // under the icon.
    livesText.align = Text::Align::Right;
    livesText.color = {0.95f, 0.97f, 1.0f, 1};
    hud.lives = &livesText;

    GameObject& icon = canvas.createChild("LivesShipIcon");
    place(icon, at.icon);
    auto& iconImage = icon.addComponent<Image>();
    iconImage.art = kHudShipIconArt;
    auto& pulse = icon.addComponent<Animator>();
    pulse.controller = &getLifeAnimation();
    icon.addComponent<AudioSource>().clip = sounds::kExtraLife;
    // The controller gets this animator to set "aumentaLive" on; until the bool is set the icon
    // stays in Idle.
    hud.getLife = &pulse;

    GameObject& saved = canvas.createChild("CheckpointIndicator");
    place(saved, at.checkpoint);
    // The line is always active and merely transparent, since its animator has to keep running to
    // fade it in.
    saved.addComponent<CanvasGroup>().alpha = 0;
    Text& savedText = followLanguage(saved, stage1Line("hud.checkpoint"));
    savedText.fontSize = at.lineFontSize;
    savedText.bold = true;
    savedText.color = {0.55f, 0.95f, 1.0f, 1};
    auto& savedAnim = saved.addComponent<Animator>();
    savedAnim.controller = &checkpointAnimation();
    hud.checkpoint = &savedAnim;

    // Under the checkpoint line, while the save script shows it after a failed save. Its own canvas keeps it
    // above the game-over panel, since the death save is when it shows most.
    GameObject& noticeCanvas = scene.create("SaveNoticeCanvas");
    stageCanvas(noticeCanvas, frame, 20);
    GameObject& notSaved = noticeCanvas.createChild("SaveFailedNotice");
    place(notSaved, at.notSaved);
    Text& notSavedText = followLanguage(notSaved, stage1Line("hud.notSaved"));
    notSavedText.fontSize = at.lineFontSize;
    notSavedText.bold = true;
    notSavedText.color = {1.0f, 0.42f, 0.30f, 1};
    // Unlike the checkpoint line, the notice has no fade: it is switched on and off as a whole
    // object, which is why the HUD struct carries the object and not its Text.
    notSaved.setActive(false);
    hud.notSaved = &notSaved;
    if (bossName) addBossBar(canvas, hud, *bossName);
    return hud;
}

// Returns the hidden root and the score text, the two things the controller needs to show the
// panel and fill it in.
GameOverPanel buildGameOverPanel(Scene& scene, StageFrame frame) {
    // Sideways the lines run wider, and there is no hint under the title.
    const bool sideways = frame == StageFrame::Landscape;
    const float width = sideways ? 1400 : 1000;
    GameObject& root = scene.create("OLDcanvasGameOver");
    stageCanvas(root, frame, 10);

    GameObject& backdrop = root.createChild("Backdrop");
    auto& rt = backdrop.addComponent<RectTransform>();
    // Covers the whole canvas in either frame; at an alpha of 0.72 the stage stays faintly visible
    // behind it.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    backdrop.addComponent<Image>().color = {0.0f, 0.0f, 0.03f, 0.72f};

    GameObject& title = root.createChild("Title");
    // Upright, the title is centred at 160, the hint at 60 and the score at -60. Sideways there is
    // no hint, so title and score close up to 140 and -40.
    place(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, sideways ? 140.0f : 160.0f}, {width, 140});
    Text& titleText = followLanguage(title, stage1Line("gameover.title"));
    titleText.fontSize = 110;
    titleText.bold = true;
    titleText.color = {1.0f, 0.45f, 0.25f, 1};

    if (!sideways) {
        GameObject& hint = root.createChild("Hint");
        place(hint, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {width, 70});
        Text& hintText = followLanguage(hint, stage1Line("gameover.hint"));
        hintText.fontSize = 48;
        hintText.color = {0.8f, 0.85f, 0.95f, 1};
    }

    GameObject& finalScore = root.createChild("OLDpuntuacionFinal");
    place(finalScore, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, sideways ? -40.0f : -60.0f}, {width, 90});
    auto& finalText = finalScore.addComponent<Text>();
    finalText.text = "Final Score: 0";
    finalText.fontSize = 64;
    finalText.color = {0.95f, 0.97f, 1.0f, 1};

    root.setActive(false);
    return {&root, &finalText};
}

// Expects the HUD and the panel to have been built in the same scene with the same frame, as it
// stores their widgets without checking the frame.
StageCore buildStageCore(Scene& scene, const StageHud& hud, const GameOverPanel& gameOver, const StageSetup& setup,
                         StageFrame frame) {
    const bool sideways = frame == StageFrame::Landscape;
    GameObject& core = scene.create("GameController");
    auto& gc = core.addComponent<GameController>();
    // The ship's template, its height, the mode flags and the pick-ups all follow from `sideways`.
    // They have to agree, so a new frame needs a choice at each of them.
    gc.templateplayer = sideways ? &PlayerShipL : &PlayerShipP;
    gc.spawnPlayer = {0, sideways ? 0.0f : 5.0f, 0};
    // Repeats the height in spawnPlayer above; change the two together, or the ship would start at
    // one height and be given another.
    gc.playerPositionY = sideways ? 0.0f : 5.0f;
    gc.iniciaDentroPantalla = false;
    // Both flags come from the one bool, so exactly one of them is true.
    gc.modoPortrait = !sideways;
    gc.modoLandscape = sideways;
    gc.marcadorPuntuacion = hud.score;
    gc.textoVidasRestantesJugador = hud.lives;
    gc.MainPlayerSlider = hud.health;
    gc.animGetLife = hud.getLife;
    gc.OLDcanvasGameOver = gameOver.panel;
    gc.OLDpuntuacionFinal = gameOver.finalScore;
    gc.contGetLife = 1;
    if (sideways)
        gc.muestrapickUpsDisponibles = {&PickUpLNewLife, &PickUpLHealth, &PickUpLHealthFull, &PickUpLWeaponPower};
    else
        gc.muestrapickUpsDisponibles = {&PickUpNewLife, &PickUpHealth, &PickUpHealthFull, &PickUpWeaponPower};
    gc.numeroMaximoPickUpEnPantalla = 2;
    gc.isResultsScreenScene = false;

    auto& music = core.addComponent<AudioSource>();
    music.clip = setup.music;
    music.loop = true;
    music.playOnEnable = true;

    // The two checkpoint times go in whether or not timed checkpoints are on; the flag above them
    // is passed along for the controller to judge.
    auto& script = core.addComponent<MasterDialogController>();
    script.HistoriaPrologueFase1 = setup.timedCheckpoints;
    script.Fase1TiempocheckPoint1 = setup.checkpoint1;
    script.Fase1TiempocheckPoint2 = setup.checkpoint2;
    script.escenaDeLaFase = std::string(setup.sceneName);

    // The save kit: saves or clears once at a death, saves each checkpoint, and drives the checkpoint line of the HUD.
    core.addComponent<JSONController>();
    auto& save = core.addComponent<SaveScript>();
    // The save script needs the controller, and the dialog controller needs the save script, so
    // the links are made here, once all three components exist on the object.
    save.scriptGameController = &gc;
    save.animadorVisualCheckpoint = hud.checkpoint;
    save.avisoPartidaNoGuardada = hud.notSaved;
    script.scriptDeGuardado = &save;
    // Without a boss bar the Ref gives null and the controller's field keeps its default.
    if (Slider* boss = hud.bossBar.get()) gc.MUESTRAPortraitFinalBossSlider = boss;
    // The order has to match the fields of StageCore, since they are filled by position.
    return {gc, script, save, music};
}

