// The snake stage's two space snakes, built as the game builds them, taking turns against a ship that sweeps the
// field: surfacing with dust, roars, lunges, poison spits and rests under fire, with heap allocations counted per
// frame.
#include "bench/AllocationCounter.h"
#include "content/scenes/Stage2Snakes.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/SnakeTemplates.h"
#include "engine/Engine.h"
#include "engine/loop/EngineReset.h"
#include "engine/loop/FrameLoop.h"
#include "game/bosses/FinalBossSnakeController.h"
#include "game/bosses/FinalBossSnakeLifeController.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/CameraShake.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/SharedState.h"
#include "game/enemies/DestroyByBoundary.h"
#include "game/player/LandscapeCollisionLimites.h"
#include "game/spawning/Orv_TextureOffset.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {
// Both refs are tested before use in drive(), so a snake that is gone stalls its turn instead of
// being dereferenced.
struct Snake {
    Ref<FinalBossSnakeController> controller;
    Ref<Animator> anim;
};

// Finds the animator on the controller's own object once, at build time, so drive() needs no
// lookup for it in a measured frame.
Snake turnOf(const Ref<FinalBossSnakeController>& c) { return {c, c->getComponent<Animator>()}; }

// snakes[turn] is the snake in play, and up stays true from the moment it is told to surface until
// it is seen underground again. frame runs on from warm-up into the measure, while turns and
// spitFrames are cleared between the two.
struct Fight {
    Snake snakes[2];
    Ref<GameObject> ship;
    int turn = 0;
    bool up = false;
    int frame = 0;
    int turns = 0, spitFrames = 0;

    // A stand-in for the stage's own cycle: the snake in turn surfaces, and once it is back underground the
    // other one has the turn. Now and then it is driven back; the life never runs out.
    void drive() {
        ++frame;
        // The two sines have different periods, about 483 frames for x (-7 to -1) and 299 for z
        // (-5 to 5), so the ship crosses the field on a changing path.
        if (GameObject* s = ship.get())
            s->transform().setPosition({-4 + 3 * std::sin(frame * 0.013f), 0, 5.0f * std::sin(frame * 0.021f)});
        Animator* a = snakes[turn].anim.get();
        FinalBossSnakeController* c = snakes[turn].controller.get();
        if (!a || !c) return;
        std::string_view state = a->getCurrentAnimatorStateInfo(0).name;
        spitFrames += state == "DisparoVeneno";
        // The animator's state changes later than the flag, so up tells the two "Oculta" phases
        // apart. After the order to surface, the state may still read "Oculta" with the flag set,
        // and no branch runs. Once the state has changed the flag is cleared, so the next "Oculta"
        // with a false flag means the snake has gone back down.
        if (!up && state == "Oculta") {
            a->setBool("apareceSerpiente", true);
            c->AgujeroSueloConInstancia(false);
            up = true;
        } else if (up && state != "Oculta") {
            a->setBool("apareceSerpiente", false);
            // Damage lands only while the snake rests. The retreat also needs the frame count to
            // be a multiple of 900 (15 s) during that rest: if frame 1800 falls in a lunge, the
            // next chance is 2700.
            if (state == "Descansa") {
                if (auto* life = c->getComponent<FinalBossSnakeLifeController>()) life->GetDamage(0.05f);
                if (frame % 900 == 0) a->setBool("retiradaSerpiente", true);
            }
        } else if (up && state == "Oculta" && !a->getBool("apareceSerpiente")) {
            up = false;
            // Swaps 0 and 1. NaveGirada below reads the new turn, while c is still the snake that
            // has just finished.
            turn = 1 - turn;
            ++turns;
            LandsapeGameController::NaveGirada = turn == 1;
            c->activaParallax();
        }
        // The life is one static shared by both snakes, so it is topped up here and then copied to
        // both animators, whichever snake has the turn.
        if (LandsapeGameController::vidaActualSerpiente < 5) LandsapeGameController::vidaActualSerpiente = 30;
        for (Snake& s : snakes)
            if (Animator* an = s.anim.get()) an->setFloat("vidaSerpiente", LandsapeGameController::vidaActualSerpiente);
    }
};

void tick() {
    Input::beginFrame();
    FrameLoop::tick(1.0f / 60.0f);
}

void BM_SnakeFight(benchmark::State& state) {
    Log::setEcho(false);
    registerSounds();
    Engine::resetAll();
    restoreSharedDefaults();
    Random::seed(3);
    LandsapeGameController::vidaActualSerpiente = 30;
    Fight fight;
    // The builder captures fight by reference and fills in its ship and snakes, which drive() then
    // works on.
    SceneManager::registerScene("BenchSnakeFight", [&fight](Scene& s) {
        GameObject& cam = s.create("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 20, 0});
        cam.transform().setEulerAngles({90, 0, -90});
        cam.addComponent<Camera>().orthographicSize = 10;
        cam.addComponent<ControlaLimiteJuego>();
        cam.addComponent<CameraShake>();
        s.create("PoolManager").addComponent<PoolManager>();
        GameObject& boundary = s.create("Boundary");
        boundary.tag = "limiteEscenario";
        auto& bb = boundary.addComponent<BoxCollider>();
        bb.isTrigger = true;
        bb.size = {32, 20, 18};
        boundary.addComponent<DestroyByBoundary>();
        // The string serves as both name and tag. Each wall is 1 thick, so its inner face lies at
        // 5.6, beyond the ship's sweep of 5.
        for (auto [tag, z] : {std::pair{"LimiteInfAsteroide", -6.1f}, std::pair{"LimiteSupAsteroide", 6.1f}}) {
            GameObject& w = s.create(tag);
            w.tag = tag;
            w.transform().setPosition({0, 0, z});
            auto& box = w.addComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {40, 2, 1};
            w.addComponent<LandscapeCollisionLimites>();
        }
        GameObject& ship = s.create("Ship");
        ship.tag = "Player";
        fight.ship = &ship;
        auto& layer = s.create("Layer").addComponent<Orv_TextureOffset>();
        // The stage's own snakes, as the game builds them.
        const Stage2Snakes snakes = addStage2Snakes(s, {&layer});
        fight.snakes[0] = turnOf(snakes.main);
        fight.snakes[1] = turnOf(snakes.second);
    });
    SceneManager::loadScene("BenchSnakeFight");
    // Fills the pools ahead of the fight, so that first spits and holes need not build their
    // objects in a measured frame.
    Pool::get(ShotPoison)->prewarm(8);
    Pool::get(FxSnakeHole)->prewarm(8);
    // Several full turns of each snake before the measure.
    for (int i = 0; i < 3600; ++i) {
        fight.drive();
        tick();
    }
    // Clears just the totals, so the counters cover measured frames alone; turn, up and frame
    // carry on mid-fight.
    fight.turns = fight.spitFrames = 0;
    measuredFrames(state, [&] {
        fight.drive();
        tick();
    });
    state.counters["turns"] = fight.turns;
    state.counters["spit_frames"] = fight.spitFrames;
    Engine::resetAll();
}
// 6000 steps of 1/60 s make 100 s of fight, a fixed length that keeps the turn counts comparable
// between runs.
BENCHMARK(BM_SnakeFight)->Unit(benchmark::kMicrosecond)->Iterations(6000);
} // namespace

BENCHMARK_MAIN();
