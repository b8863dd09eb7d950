/*
 * Assembles the parts common to cutscenes and hands back references to them. The stage (camera,
 * pool, star layers, dialog widgets) is built first; the core then adds the controller, music,
 * stage script and faded scene change on top. The line and tap helpers read the returned core, so
 * they come after it: lines join the stage script's list, and a tap cuts the script's current
 * dialog. A spawner passes through spawnOn to become a callback that a line's begin or end events
 * can hold.
 */
#include "content/scenes/CutsceneKit.h"

#include "content/PhysicsLayers.h"
#include "content/art/BackgroundArt.h"
#include "content/scenes/FadeKit.h"
#include "content/scenes/PortraitStageKit.h"
#include "content/texts/CutsceneTexts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/presentation/Renderer.h"
#include "engine/scene/Pool.h"
#include "game/core/CameraShake.h"
#include "game/core/GameController.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/frontend/ChangeScene.h"
#include "game/spawning/Orv_TextureOffset.h"
#include "game/story/CinematicPortraitInstantiator.h"
#include "game/story/MasterDialogController.h"

#include <string>

namespace {
// Looking straight down from y 20; portrait shows x +-5.625 and z +-9.5, the landscape roll shows x +-10 with +x
// to the right of the turned screen.
CameraShake& buildCamera(Scene& scene, CutsceneLayout layout) {
    return buildStageCamera(scene, layout == CutsceneLayout::Landscape ? Vector3{90, 0, -90} : Vector3{90, 0, 0},
                            {0.012f, 0.014f, 0.045f, 1});
}

// Landscape layers are turned a quarter so that their tiles run along x and their stars stream toward -x.
void addLayer(Scene& scene, CutsceneLayout layout, const char* name, const char* art, float y, float speed) {
    GameObject& g = scene.create(name);
    g.transform().setPosition({0, y, 0});
    if (layout == CutsceneLayout::Landscape) g.transform().setEulerAngles({0, 90, 0});
    auto& r = g.addComponent<Renderer>();
    r.art = art;
    r.sortingOrder = -100;
    // The scroll settings are the same in both layouts; only the quarter turn above changes which
    // way the stars run on screen.
    auto& scroll = g.addComponent<Orv_TextureOffset>();
    scroll.isVerticalScroll = true;
    scroll.topToBottom = true;
    scroll.scrollSpeed = speed;
}
} // namespace

CinematicStage buildCinematicStage(Scene& scene, CutsceneLayout layout) {
    PhysicsLayers::configure();
    CinematicStage stage;
    stage.shake = &buildCamera(scene, layout);
    scene.create("PoolManager").addComponent<PoolManager>();
    // Height and speed rise together for parallax: the layer farthest below the camera, at y -3,
    // scrolls at 0.02, the nearest, at y -1, five times as fast at 0.1.
    addLayer(scene, layout, "FondoEstrellasLejanas", kBgDeepStarsArt, -3, 0.02f);
    addLayer(scene, layout, "FondoNebulosa", kBgNebulaArt, -2, 0.05f);
    addLayer(scene, layout, "FondoEstrellas", kBgStarsArt, -1, 0.1f);
    stage.dialogs = buildDialogKit(scene, layout == CutsceneLayout::Landscape);
    return stage;
}

CutsceneCore buildCutsceneCore(Scene& scene, CutsceneLayout layout, const Template& hero, const char* music,
                               bool playing, std::string_view next) {
    CutsceneCore core;
    CinematicStage stage = buildCinematicStage(scene, layout);
    core.shake = stage.shake;
    core.dialogs = stage.dialogs;

    GameObject& g = scene.create("GameController");
    auto& gc = g.addComponent<GameController>();
    // Only the template's address is handed over, so `hero` must not be a temporary.
    gc.templateplayer = &hero;
    const bool landscape = layout == CutsceneLayout::Landscape;
    gc.modoPortrait = !landscape;
    gc.modoLandscape = landscape;
    // The hero's portrait set-up moves it 3 to the right: it enters up the centre line.
    gc.spawnPlayer = landscape ? Vector3{0, 5, 0} : Vector3{-3, 5, 0};
    gc.playerPositionY = 5;
    gc.iniciaDentroPantalla = false;
    // Nobody dies in a cutscene.
    gc.scriptsDialogoMuerte.clear();
    core.gc = &gc;

    auto& speaker = g.addComponent<AudioSource>();
    speaker.clip = music;
    speaker.loop = true;
    // With `playing` false the clip is set but does not start on enable; the scene can start it
    // later through core.music.
    speaker.playOnEnable = playing;
    core.music = &speaker;
    auto& script = g.addComponent<MasterDialogController>();
    script.HistoriaPrologueFase1 = false;
    core.script = &script;

    FadeKit fade = addFadeKit(scene);
    // The core and the scene changer share this one fade.
    core.fade = fade.fade;
    auto& change = scene.create("ChangeScene").addComponent<ChangeScene>();
    change.nombreESCENANueva = std::string(next);
    change.scriptFadeFinal = fade.fade;
    core.change = &change;
    return core;
}

Ref<CinematicPortraitInstantiator> addCinematicSpawner(Scene& scene, const char* name, const Template& ship) {
    auto& sp = scene.create(name).addComponent<CinematicPortraitInstantiator>();
    sp.objetoASpawnear = &ship;
    sp.desiredCount = 1;
    sp.delayInterval = 0.5f;
    // The same height as the hero's 5, which keeps the ships in one plane under the camera.
    sp.spawnValuesY = 5;
    return &sp;
}

std::function<void()> spawnOn(Ref<CinematicPortraitInstantiator> spawner) {
    // The reference is tested when the event fires, not when the callback is made, so a spawner
    // gone by then is skipped.
    return [spawner] { if (spawner) spawner->spawnEspecial(); };
}

void addCutsceneLines(Scene& scene, const CutsceneCore& core, std::initializer_list<CutsceneLine> lines) {
    MasterDialogController* script = core.script.get();
    for (const CutsceneLine& l : lines) {
        // An id of "Intro1" names the object "DialogoIntro1"; the joined string lasts only until
        // this statement ends.
        DialogController& d = addDialog(scene, core.dialogs, (std::string("Dialogo") + l.id).c_str(), l.who, l.time,
                                        cutsceneLine(l.id));
        d.eventoAlPrincipio = l.begin;
        d.eventoAlFinal = l.end;
        // Dialogs are listed in the order given, and a second call appends to the first. Without a
        // script they are still created, but not listed.
        if (script) script->dialogosFase.push_back(&d);
    }
}

void addTapToSkip(Scene& scene, const CutsceneCore& core, std::function<void()> finish) {
    auto& taps = scene.create("CutsceneTaps").addComponent<DoubleTapDetect>();
    // A copy of the reference, so the callbacks do not depend on `core` outliving this call.
    Ref<MasterDialogController> script = core.script;
    auto cut = [script] { if (script) script->DesactivaDialogoActual(); };
    // Both gestures get the same pair, the scene's way out listed ahead of the cut, so a double
    // tap skips just as a single one does.
    taps.EventoSingleTap = {finish, cut};
    taps.EventoDoubleTap = {finish, cut};
}
