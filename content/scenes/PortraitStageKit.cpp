#include "content/scenes/PortraitStageKit.h"

#include "content/art/HudArt.h"
#include "content/art/PortraitArt.h"
#include "content/scenes/HudLanguage.h"
#include "content/scenes/PauseKit.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/PickupTemplates.h"
#include "content/templates/PlayerTemplates.h"
#include "content/texts/Stage1Texts.h"
#include "engine/audio/AudioSource.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/core/CameraShake.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/GameController.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveScript.h"
#include "game/story/MasterDialogController.h"

#include <string>

namespace {
// The "checkpoint saved" line fades in while the save script holds "CheckpointActivado", and out after.
const AnimatorController& checkpointAnimation() {
    static const AnimatorController anim = AnimatorBuilder::fadeOnBool("HudCheckpoint", "CheckpointActivado", 0.25f);
    return anim;
}

// The lives icon pulses while an extra life is being credited.
const AnimatorController& getLifeAnimation() {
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
RectTransform& place(GameObject& g, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// The boss bar slides in while "activateBossBar" holds and fades away when it is cleared.
const AnimatorController& bossBarAnimation() {
    static const AnimatorController anim = AnimatorBuilder::fadeOnBool("HudBossBar", "activateBossBar", 0.4f);
    return anim;
}

void addBossBar(GameObject& canvas, StageHud& hud, const SceneText& name) {
    GameObject& bar = canvas.createChild("MUESTRAPortraitFinalBossSlider");
    place(bar, {0.5f, 1}, {0.5f, 1}, {0, -262}, {860, 34});
    bar.addComponent<CanvasGroup>().alpha = 0;
    auto& slider = bar.addComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 1;
    slider.background = {0.16f, 0.02f, 0.04f, 0.85f};
    slider.fill = {0.95f, 0.16f, 0.12f, 1};
    bar.addComponent<Animator>().controller = &bossBarAnimation();
    GameObject& label = bar.createChild("BossName");
    place(label, {0.5f, 1}, {0.5f, 0}, {0, 6}, {860, 56});
    Text& text = followLanguage(label, name);
    text.fontSize = 40;
    text.bold = true;
    text.color = {1.0f, 0.45f, 0.38f, 1};
    hud.bossBar = &slider;
}
} // namespace

CameraShake& buildMainCamera(Scene& scene) {
    GameObject& cam = scene.create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().setPosition({0, 20, 0});
    cam.transform().setEulerAngles({90, 0, 0});
    auto& c = cam.addComponent<Camera>();
    c.orthographic = true;
    c.orthographicSize = 10;
    c.backgroundColor = {0.012f, 0.014f, 0.045f, 1};
    cam.addComponent<ControlaLimiteJuego>();
    auto& rumble = cam.addComponent<AudioSource>();
    rumble.clip = sounds::kRumble;
    rumble.loop = true;
    auto& shake = cam.addComponent<CameraShake>();
    shake.axisShakeMin = {-0.15f, 0, -0.15f};
    shake.axisShakeMax = {0.15f, 0, 0.15f};
    shake.timeOfShake = 1.5f;
    return shake;
}

StageHud buildStageHud(Scene& scene, const SceneText* bossName) {
    GameObject& canvas = scene.create("HUDCanvas");
    canvas.addComponent<Canvas>();
    StageHud hud;

    // The hero's portrait leads the corner, with the score and the health bar beside it.
    GameObject& portrait = canvas.createChild("HeroPortrait");
    place(portrait, {0, 1}, {0, 1}, {32, -30}, {124, 124});
    portrait.addComponent<Image>().art = kPortraitDogArt;
    followHeroLook(portrait);

    GameObject& score = canvas.createChild("ScoreText");
    place(score, {0, 1}, {0, 1}, {172, -36}, {520, 80});
    auto& scoreText = score.addComponent<Text>();
    scoreText.text = "0";
    scoreText.fontSize = 60;
    scoreText.bold = true;
    scoreText.align = Text::Align::Left;
    scoreText.color = {0.95f, 0.97f, 1.0f, 1};
    hud.score = &scoreText;

    GameObject& bar = canvas.createChild("HealthBar");
    place(bar, {0, 1}, {0, 1}, {176, -124}, {380, 26});
    auto& slider = bar.addComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 6;
    slider.background = {0.08f, 0.10f, 0.18f, 0.85f};
    slider.fill = kBarNormal;
    tintByDifficulty(bar);
    hud.health = &slider;

    GameObject& lives = canvas.createChild("LivesText");
    place(lives, {1, 1}, {1, 1}, {-40, -36}, {200, 80});
    auto& livesText = lives.addComponent<Text>();
    livesText.text = "x 3";
    livesText.fontSize = 60;
    livesText.bold = true;
    livesText.align = Text::Align::Right;
    livesText.color = {0.95f, 0.97f, 1.0f, 1};
    hud.lives = &livesText;

    GameObject& icon = canvas.createChild("LivesShipIcon");
    place(icon, {1, 1}, {1, 1}, {-196, -38}, {76, 76});
    auto& iconImage = icon.addComponent<Image>();
    iconImage.art = kHudShipIconArt;
    auto& pulse = icon.addComponent<Animator>();
    pulse.controller = &getLifeAnimation();
    icon.addComponent<AudioSource>().clip = sounds::kExtraLife;
    hud.getLife = &pulse;

    GameObject& saved = canvas.createChild("CheckpointIndicator");
    place(saved, {0.5f, 1}, {0.5f, 1}, {0, -170}, {900, 70});
    saved.addComponent<CanvasGroup>().alpha = 0;
    Text& savedText = followLanguage(saved, stage1Line("hud.checkpoint"));
    savedText.fontSize = 44;
    savedText.bold = true;
    savedText.color = {0.55f, 0.95f, 1.0f, 1};
    auto& savedAnim = saved.addComponent<Animator>();
    savedAnim.controller = &checkpointAnimation();
    hud.checkpoint = &savedAnim;

    // Under the checkpoint line, while the save script shows it after a failed save. Its own canvas keeps it
    // above the game-over panel, since the death save is when it shows most.
    GameObject& noticeCanvas = scene.create("SaveNoticeCanvas");
    noticeCanvas.addComponent<Canvas>().sortingOrder = 20;
    GameObject& notSaved = noticeCanvas.createChild("SaveFailedNotice");
    place(notSaved, {0.5f, 1}, {0.5f, 1}, {0, -240}, {900, 70});
    Text& notSavedText = followLanguage(notSaved, stage1Line("hud.notSaved"));
    notSavedText.fontSize = 44;
    notSavedText.bold = true;
    notSavedText.color = {1.0f, 0.42f, 0.30f, 1};
    notSaved.setActive(false);
    hud.notSaved = &notSaved;
    if (bossName) addBossBar(canvas, hud, *bossName);
    return hud;
}

GameOverPanel buildGameOverPanel(Scene& scene) {
    GameObject& root = scene.create("OLDcanvasGameOver");
    auto& canvas = root.addComponent<Canvas>();
    canvas.sortingOrder = 10;

    GameObject& backdrop = root.createChild("Backdrop");
    auto& rt = backdrop.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    backdrop.addComponent<Image>().color = {0.0f, 0.0f, 0.03f, 0.72f};

    GameObject& title = root.createChild("Title");
    place(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160}, {1000, 140});
    Text& titleText = followLanguage(title, stage1Line("gameover.title"));
    titleText.fontSize = 110;
    titleText.bold = true;
    titleText.color = {1.0f, 0.45f, 0.25f, 1};

    GameObject& hint = root.createChild("Hint");
    place(hint, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {1000, 70});
    Text& hintText = followLanguage(hint, stage1Line("gameover.hint"));
    hintText.fontSize = 48;
    hintText.color = {0.8f, 0.85f, 0.95f, 1};

    GameObject& finalScore = root.createChild("OLDpuntuacionFinal");
    place(finalScore, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {1000, 90});
    auto& finalText = finalScore.addComponent<Text>();
    finalText.text = "Final Score: 0";
    finalText.fontSize = 64;
    finalText.color = {0.95f, 0.97f, 1.0f, 1};

    root.setActive(false);
    return {&root, &finalText};
}

StageCore buildStageCore(Scene& scene, const StageHud& hud, const GameOverPanel& gameOver, const StageSetup& setup) {
    GameObject& core = scene.create("GameController");
    auto& gc = core.addComponent<GameController>();
    gc.templateplayer = &PlayerShipP;
    gc.spawnPlayer = {0, 5, 0};
    gc.playerPositionY = 5;
    gc.iniciaDentroPantalla = false;
    gc.modoPortrait = true;
    gc.modoLandscape = false;
    gc.marcadorPuntuacion = hud.score;
    gc.textoVidasRestantesJugador = hud.lives;
    gc.MainPlayerSlider = hud.health;
    gc.animGetLife = hud.getLife;
    gc.OLDcanvasGameOver = gameOver.panel;
    gc.OLDpuntuacionFinal = gameOver.finalScore;
    gc.contGetLife = 1;
    gc.muestrapickUpsDisponibles = {&PickUpNewLife, &PickUpHealth, &PickUpHealthFull, &PickUpWeaponPower};
    gc.numeroMaximoPickUpEnPantalla = 2;
    gc.isResultsScreenScene = false;

    auto& music = core.addComponent<AudioSource>();
    music.clip = setup.music;
    music.loop = true;
    music.playOnEnable = true;

    auto& script = core.addComponent<MasterDialogController>();
    script.HistoriaPrologueFase1 = setup.timedCheckpoints;
    script.Fase1TiempocheckPoint1 = setup.checkpoint1;
    script.Fase1TiempocheckPoint2 = setup.checkpoint2;
    script.escenaDeLaFase = std::string(setup.sceneName);

    // The save kit: saves or clears once at a death, saves each checkpoint, and drives the checkpoint line of the HUD.
    core.addComponent<JSONController>();
    auto& save = core.addComponent<SaveScript>();
    save.scriptGameController = &gc;
    save.animadorVisualCheckpoint = hud.checkpoint;
    save.avisoPartidaNoGuardada = hud.notSaved;
    script.scriptDeGuardado = &save;
    if (Slider* boss = hud.bossBar.get()) gc.MUESTRAPortraitFinalBossSlider = boss;
    return {gc, script, save, music};
}

