// Inventory of the snake cutscene, played with the phone turned: the cutscene kit with the landscape hero and the
// belt's music, the snake that comes out (its state machine, head, body, hole marker and mover), its controller,
// and the dialogs I2-1 to I2-3.
#include "content/scenes/Intro2Scene.h"

#include "content/art/SnakeArt.h"
#include "content/scenes/CutsceneKit.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/CinematicTemplates.h"
#include "content/templates/SnakeAnimator.h"
#include "content/templates/SnakeTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/presentation/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/FinalBossSnakeController.h"
#include "game/bosses/SnakeBodyArc.h"
#include "game/core/PoolReservations.h"
#include "game/enemies/LandscapeSmallEnemyMove.h"
#include "game/story/IntroScene2MainController.h"

#include <string>

namespace {
using Who = DialogController::DialogoPersonaje;
constexpr std::string_view kStage2SceneName = "QelPScene2-FP";

struct Snake {
    Ref<FinalBossSnakeController> controller;
    Ref<LandscapeSmallEnemyMove> mover;
};

// Anchored under the bottom edge, right of centre and deep enough that not even its horns show before the ground
// opens; its state machine raises the head out of the floor and glides it along while its mover slides the whole
// snake to the left.
Snake buildSnake(Scene& scene) {
    GameObject& root = scene.create("SnakeIntro");
    root.transform().setPosition({7.5f, 0, -5.5f});
    auto& anim = root.addComponent<Animator>();
    anim.controller = &snakeAnimator(1);

    GameObject& head = root.createChild("Head");
    head.transform().setLocalPosition({-3, 0, -3});
    // The stage's own snake, so the one that dives here is the one met there.
    auto& look = head.addComponent<Renderer>();
    look.art = kSnakeMainHeadArt;
    look.sortingOrder = 3;
    head.transform().setLocalScale({1.3f, 1, 1.3f});

    auto& body = root.addComponent<SnakeBodyArc>();
    body.cabeza = &head;
    body.puntoBase = {-1.5f, 0, -3.5f};
    body.curvatura = 0.3f;
    for (int i = 0; i < 9; ++i) {
        GameObject& plate = root.createChild("Plate");
        const float size = 1.15f - 0.06f * static_cast<float>(i);
        plate.transform().setLocalScale({size, 1, size});
        auto& r = plate.addComponent<Renderer>();
        r.art = i == 8 ? kSnakeMainTailArt : kSnakeMainBodyArt;
        r.sortingOrder = 2;
        body.segmentos.push_back(&plate);
    }

    GameObject& marker = scene.create("AgujeroSuelo");
    marker.transform().setPosition({4.5f, 0.2f, -4.9f});

    auto& snake = root.addComponent<FinalBossSnakeController>();
    snake.idSerpiente = 1;
    snake.SnakeAnimatorController = &anim;
    snake.SnakeHitParticles = &FxSnakeHole;
    snake.posicionAgujeroSuelo = &marker;

    auto& mover = root.addComponent<LandscapeSmallEnemyMove>();
    mover.speed = -0.05f;
    mover.spawnValuesY = 0;
    mover.setEnabled(false);
    return {&snake, &mover};
}

void buildIntro2(Scene& scene) {
    CutsceneCore core = buildCutsceneCore(scene, CutsceneLayout::Landscape, CineDogL, sounds::kMusicOuterBelt, true,
                                          kStage2SceneName);
    auto& pools = scene.create("Intro2Pools").addComponent<PoolReservations>();
    pools.reservas = {{&FxSnakeHole, 1}};
    Snake snake = buildSnake(scene);

    auto& ctl = scene.create("IntroController").addComponent<IntroScene2MainController>();
    ctl.saleSerpienteMusicClip = sounds::kMusicStage2;
    ctl.altavozMusica = core.music;
    ctl.scriptControlFinalBoss = snake.controller;
    ctl.scriptMoverSerpiente = snake.mover;
    // Longer than the usual 1.5 s, so that the ground opens under a warning before the snake comes out.
    ctl.contApareceSerpiente = 3;
    ctl.contFinIntro = 1;
    ctl.scriptCambioEscena = core.change;
    Ref<IntroScene2MainController> c = &ctl;

    addCutsceneLines(scene, core,
                     {{"I2-1", 1, Who::Dog, {}, {}},
                      {"I2-2", 8, Who::Hawk, {}, {[c] { if (c) c->activarSaleSerpiente(); }}},
                      {"I2-3", 18, Who::Dog, {}, {[c] { if (c) c->activaFinIntro(); }}}});
    addTapToSkip(scene, core, [c] { if (c) c->activaFinIntro(); });
}
} // namespace

void registerIntro2Scene() { SceneManager::registerScene(std::string(kIntro2SceneName), &buildIntro2); }
