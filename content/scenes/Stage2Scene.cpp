// Inventory of the snake stage: the rolled camera, the belt with its walls and layers, three waves, the two snakes,
// the gate out, the stage core with the snake fight's controller and script, the HUD with the snake's bar, the
// dialogs, and the pause and fade kits. Every screen canvas is turned, so it reads upright with the picture.
#include "content/scenes/Stage2Scene.h"
#include "content/PhysicsLayers.h"

#include "content/art/BackgroundArt.h"
#include "content/art/HudArt.h"
#include "content/art/PortraitArt.h"
#include "content/art/SnakeArt.h"
#include "content/scenes/DialogKit.h"
#include "content/scenes/FadeKit.h"
#include "content/scenes/GameOverScene.h"
#include "content/scenes/HudLanguage.h"
#include "content/scenes/PauseKit.h"
#include "content/scenes/PortraitStageKit.h"
#include "content/scenes/Stage2Snakes.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/LandscapeEnemyTemplates.h"
#include "content/templates/PickupTemplates.h"
#include "content/templates/PlayerShotTemplates.h"
#include "content/templates/PlayerTemplates.h"
#include "content/templates/SnakeTemplates.h"
#include "content/texts/SceneText.h"
#include "content/texts/Stage2Texts.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/presentation/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/CameraShake.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolReservations.h"
#include "game/enemies/DestroyByBoundary.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/FadeScene.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveScript.h"
#include "game/player/LandscapeCollisionLimites.h"
#include "game/spawning/LandscapeArrayInstantiator.h"
#include "game/spawning/Orv_TextureOffset.h"
#include "game/story/DialogController.h"
#include "game/story/HistoryModeSnakeStart.h"
#include "game/story/MasterDialogController.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {
using Who = DialogController::DialogoPersonaje;
using Layers = std::vector<Ref<Orv_TextureOffset>>;

RectTransform& place(GameObject& g, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// ---------------------------------------------------------------- the field

Ref<Orv_TextureOffset> addLayer(Scene& scene, const char* name, const char* art, float y, float speed) {
    GameObject& g = scene.create(name);
    g.transform().setPosition({0, y, 0});
    auto& r = g.addComponent<Renderer>();
    r.art = art;
    r.sortingOrder = -100;
    auto& scroll = g.addComponent<Orv_TextureOffset>();
    scroll.isHorizontalScroll = true;
    scroll.leftToRight = false; // the art slides toward -x: the belt streams past from right to left
    scroll.scrollSpeed = speed;
    return &scroll;
}

// Far stars crawl, dust drifts, near stars stream, and the belt's two crusts rush past: the snakes stop them all
// when they break through a wall, and the end of the fight sets them going again.
Layers addBeltBackground(Scene& scene) {
    return {addLayer(scene, "FondoEstrellasLejanas", kBgLandscapeDeepStarsArt, -4, 0.01f),
            addLayer(scene, "FondoNebulosa", kBgLandscapeNebulaArt, -3, 0.025f),
            addLayer(scene, "FondoEstrellas", kBgLandscapeStarsArt, -2, 0.05f),
            addLayer(scene, "CinturonLejano", kBeltRocksFarArt, -1.5f, 0.07f),
            addLayer(scene, "CinturonCercano", kBeltRocksNearArt, -1, 0.12f)};
}

// The belt's crusts at the top and bottom of the field: touching one hurts and pushes the ship back, and the
// snakes' heads break through them.
void addWalls(Scene& scene) {
    // Their inner faces at z +-5.9, just beyond the ship's reach: only a push carries it into them.
    const std::pair<const char*, float> walls[] = {{"LimiteSupAsteroide", 6.2f}, {"LimiteInfAsteroide", -6.2f}};
    for (const auto& [tag, z] : walls) {
        GameObject& g = scene.create(tag);
        g.tag = tag;
        g.layer = PhysicsLayers::Enemy;
        g.transform().setPosition({0, 0, z});
        auto& box = g.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {32, 1.2f, 0.6f};
        g.addComponent<LandscapeCollisionLimites>().danyoColision = 0.5f;
    }
}

LandscapeArrayInstantiator& addWave(Scene& scene, const char* name, int count, float interval,
                                    std::initializer_list<const Template*> kinds, const Layers& layers) {
    GameObject& g = scene.create(name);
    auto& w = g.addComponent<LandscapeArrayInstantiator>();
    w.desiredCount = count;
    w.delayInterval = interval;
    w.numeroExactoEnemigos = true;
    w.availableObjects.assign(kinds.begin(), kinds.end());
    w.scriptsFondoPantalla = layers;
    w.setEnabled(false); // the snake fight's controller starts each wave
    return w;
}

struct Waves {
    Ref<LandscapeArrayInstantiator> w1, w2, w3;
};

// Waves 2 and 3 run longer than 8 s: the wounded snake's dialogs play only while its rest lasts.
Waves addWaves(Scene& scene, const Layers& layers) {
    const Template* A = &LEnemy;
    const Template* B = &LEnemyB;
    Waves w;
    w.w1 = &addWave(scene, "WL1", 14, 1.2f, {A}, layers);
    w.w2 = &addWave(scene, "WL2", 10, 1.1f, {A, B}, layers);
    w.w3 = &addWave(scene, "WL3", 12, 1.0f, {B, A}, layers);

    GameObject& g = scene.create("Stage2Pools");
    g.addComponent<PoolReservations>().reservas = {
        {A, 10}, {B, 8}, {&ShotEL, 40}, {&ShotPoison, 8}, {&FxSnakeHole, 2},
        {&FxHit, 24}, {&FxSpark, 30}, {&FxEnemyMuzzle, 24}, {&FxExplosionS, 10},
        {&PickUpLNewLife, 2}, {&PickUpLHealth, 2}, {&PickUpLHealthFull, 2}, {&PickUpLWeaponPower, 2}, {&HealFX, 2},
        {&PlayerShotLandscapeLV1, 16}, {&PlayerShotLandscapeLV2, 16}, {&MuzzleFlashFX, 8}, {&ShotSparkFX, 16},
        {&ShipHitFX, 4}, {&PowerUpFX, 2}, {&ShipExplosionFX, 1}};
    return w;
}

// The way out at the end of the belt, met by the ship's exit flight while still inside the boundary.
void addGate(Scene& scene) {
    GameObject& g = scene.create("ChangeSceneGate");
    g.transform().setPosition({13, 0, 0});
    auto& box = g.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {1.5f, 1.2f, 18};
    g.addComponent<ChangeScene>().nombreESCENANueva = std::string(kStage2NextScene);
}

// ---------------------------------------------------------------- HUD

// The snake's bar fades in while "activateBossBar" holds.
const AnimatorController& snakeBarAnimation() {
    static const AnimatorController anim = AnimatorBuilder::fadeOnBool("SnakeBar", "activateBossBar", 0.5f);
    return anim;
}

// The snake's bar across the top middle, under its name; hidden until the main snake's first roar.
Ref<Slider> buildSnakeBar(GameObject& canvas) {
    GameObject& bar = canvas.createChild("HUDSpaceSnakeSlider");
    place(bar, {0.5f, 1}, {0.5f, 1}, {0, -54}, {640, 20});
    bar.addComponent<CanvasGroup>().alpha = 0;
    auto& slider = bar.addComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 30;
    slider.background = {0.14f, 0.05f, 0.10f, 0.9f};
    slider.fill = {0.55f, 1.0f, 0.35f, 1};
    bar.addComponent<Animator>().controller = &snakeBarAnimation();
    GameObject& name = bar.createChild("SnakeName");
    place(name, {0.5f, 1}, {0.5f, 0}, {0, 2}, {640, 44});
    Text& t = followLanguage(name, stage2Line("hud.snake"));
    t.fontSize = 34;
    t.bold = true;
    t.color = {0.75f, 1.0f, 0.55f, 1};
    return &slider;
}

// ---------------------------------------------------------------- the stage core

struct SnakeStageCore {
    GameController& gc;
    MasterDialogController& script;
    LandsapeGameController& fight;
    HistoryModeSnakeStart& story;
};

// The stage core with the snake fight's controller and the script that starts it.
SnakeStageCore buildSnakeStageCore(Scene& scene, const StageHud& hud, Ref<Slider> snakeBar,
                                   const GameOverPanel& gameOver, const Waves& waves, const Stage2Snakes& snakes) {
    const StageCore stage = buildStageCore(scene, hud, gameOver,
                                           {kStage2SceneName, sounds::kMusicStage2, false, 37, 50},
                                           StageFrame::Landscape);
    GameObject& core = stage.gc.gameObject();

    auto& fight = core.addComponent<LandsapeGameController>();
    fight.vidaTotalSerpiente = 30;
    fight.instanciarRondaEnemigos1 = waves.w1;
    fight.instanciarRondaEnemigos2 = waves.w2;
    fight.instanciarRondaEnemigos3 = waves.w3;
    fight.HUDSpaceSnakeSlider = snakeBar;
    fight.scriptControllerSerpientePrincipal = snakes.main;
    fight.scriptControlllerSerpienteSecundaria = snakes.second;

    auto& story = core.addComponent<HistoryModeSnakeStart>();
    story.scriptLandscapeGamecontroller = &fight;
    story.scriptControlCheckpointEscena = &stage.script;
    story.musicaFase = &stage.music;
    story.checkpointAudioClip = sounds::kMusicStage2;
    return {stage.gc, stage.script, fight, story};
}

// ---------------------------------------------------------------- dialogs

struct Line {
    const char* id;
    float time;
    Who who;
    EventList end;
};

void addDialogs(Scene& scene, const DialogKit& kit, const SnakeStageCore& core, FadeScene& fade) {
    Ref<GameController> stage = &core.gc;
    Ref<HistoryModeSnakeStart> story = &core.story;
    Ref<LandsapeGameController> fight = &core.fight;
    Ref<MasterDialogController> script = &core.script;
    auto line = [&](const char* id, float time, Who who) -> DialogController& {
        DialogController& d = addDialog(scene, kit, (std::string("Dialogo") + id).c_str(), who, time, stage2Line(id));
        core.script.dialogosFase.push_back(&d);
        return d;
    };

    // Timed lines all come before the first checkpoint (37): a later one would play again after a restore.
    DialogController& opening = line("S2-1", 2, Who::Dog);
    // The first wave is let go as the line opens, so that it is on screen soon after the line closes.
    opening.eventoAlPrincipio = {[story] { if (story) story->permitirEmpezar(); }};
    opening.eventoAlFinal = {[stage] { if (stage) stage->habilitarDisparoJugador(); }};
    line("S2-2", 22, Who::Hawk).eventoAlFinal = {[fight] { if (fight) fight->fuerzaAparicionSerpiente(); }};

    // The wounded snake's lines are stepped by the stage script during each rest; the checkpoints are stored by
    // the lines chained after them, since the script stops stepping a wounded line once its checkpoint exists.
    DialogController& hurt1 = line("S2-3", 0, Who::Cat);
    DialogController& after1 = line("S2-4", 0.5f, Who::Dog);
    after1.dialogoAnterior = &hurt1;
    after1.eventoAlFinal = {[script] { if (script) script->activaCheckPoint1FASE2(); }};
    DialogController& hurt2 = line("S2-5", 0, Who::Rizo);
    DialogController& after2 = line("S2-6", 0.5f, Who::Dog);
    after2.dialogoAnterior = &hurt2;
    after2.eventoAlFinal = {[script] { if (script) script->activaCheckPoint2FASE2(); }};
    DialogController& end = line("S2-7", 0, Who::Dog);
    core.story.scriptdialogoSerpienteDanyada1 = &hurt1;
    core.story.scriptdialogoSerpienteDanyada2 = &hurt2;
    core.story.scriptDialogoFinNivel = &end;

    // A death picks one of three wingmen's cries; its end fades to a retry from the checkpoint, or to the game over.
    Ref<FadeScene> fadeOut = &fade;
    core.gc.scriptsDialogoMuerte.clear();
    const std::pair<const char*, Who> deaths[] = {{"Death1", Who::Cat}, {"Death2", Who::Hawk}, {"Death3", Who::Rizo}};
    for (const auto& [id, who] : deaths) {
        DialogController& d = addDialog(scene, kit, (std::string("DialogoMuerte") + id).c_str(), who, 0,
                                        stage2Line(id));
        d.eventoAlFinal = {[fadeOut] { if (fadeOut) fadeOut->FinDeLJuegoActivado(); }};
        core.gc.scriptsDialogoMuerte.push_back(&d);
        core.script.dialogosFase.push_back(&d);
    }
}

void buildStage2(Scene& scene) {
    PhysicsLayers::configure();
    buildMainCamera(scene, StageFrame::Landscape);
    scene.create("PoolManager").addComponent<PoolManager>();
    addBoundary(scene, StageFrame::Landscape);
    Layers layers = addBeltBackground(scene);
    addWalls(scene);
    Waves waves = addWaves(scene, layers);
    Stage2Snakes snakes = addStage2Snakes(scene, layers);
    addGate(scene);
    StageHud hud = buildStageHud(scene, nullptr, StageFrame::Landscape);
    Ref<Slider> snakeBar = buildSnakeBar(*hud.canvas.get());
    DialogKit dialogs = buildDialogKit(scene, true);
    GameOverPanel gameOver = buildGameOverPanel(scene, StageFrame::Landscape);
    SnakeStageCore core = buildSnakeStageCore(scene, hud, snakeBar, gameOver, waves, snakes);
    PauseMenuController& pause = addPauseKit(scene, core.gc, true);
    FadeKit fade = addFadeKit(scene);
    fade.fade->escenaAlMorir = std::string(kStage2SceneName);
    fade.fade->escenaMuerteDefinitiva = std::string(kGameOverSceneName);
    fade.fade->scriptMenuPause = &pause;
    if (ChangeScene* leave = pause.scriptChangeScene.get()) leave->scriptFadeFinal = fade.fade;
    addDialogs(scene, dialogs, core, *fade.fade.get());
}
} // namespace

void registerStage2Scene() { SceneManager::registerScene(std::string(kStage2SceneName), &buildStage2); }
