// The stage controller: stage start from the shared state, ship spawn, extra lives, timer, HUD, game over.
#include "game/core/GameController.h"

#include "engine/core/Device.h"
#include "engine/audio/AudioSource.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/ui/Widgets.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/player/LandscapePlayerController.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/player/PlayerShooting.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"
#include "tests/game/core/StageFixture.h"

namespace {
// Checks the stage controller from the start of a stage to the death of the ship. The fixture's
// load() builds a camera, an optional pool, a small HUD and the controller, with Options choosing
// the variations. Much of the state is static and outlives a scene: tests set it before load() to
// play the part of an earlier stage, and several loops reset the engine and the shared defaults so
// that one case does not leak into the next. Pause and death are mostly brought about by setting
// their shared flags directly.
const AnimatorController& lifeAnim() {
    // Static because the animator of the life icon keeps a pointer to it, and load() can be called
    // several times within one test.
    static const AnimatorController c = AnimatorBuilder("GetLife").boolParam("aumentaLive").state("Idle").build();
    return c;
}

// Puts together the smallest ship the landscape tests need: the tag, the pool identity, a trigger
// collider, and the movement and life components that the controller fills in at spawn. It has no
// weapon, so tests about shooting create their own.
void buildLandscapeShip(GameObject& root) {
    root.tag = "Player";
    root.addComponent<FPPoolID>();
    root.addComponent<BoxCollider>().isTrigger = true;
    root.addComponent<LandscapePlayerController>();
    root.addComponent<LandscapePlayerLifeController>();
}
// The pool and the spawned ship refer to a template by its address, so it lives as long as the
// program and is not built inside a test.
const Template kLandscapeShip{"TestLandscapeShip", &buildLandscapeShip};
} // namespace

class GameControllerTest : public GameFixture {
protected:
    GameController* gc = nullptr;
    Animator* anim = nullptr;
    MasterDialogController* script = nullptr;
    Text* scoreText = nullptr;
    Text* livesText = nullptr;
    Slider* bar = nullptr;
    GameObject* panel = nullptr;
    Text* finalText = nullptr;

    // The defaults describe a portrait stage with a pool and the life animator, but without a ship
    // or the story. A test names only what differs, for example load({.ship = &kTestShip}). With
    // ship left null nothing is spawned, which suits tests that look only at counters or the HUD.
    struct Options {
        bool animGetLife = true;
        bool pool = true;
        const Template* ship = nullptr;
        bool landscape = false;
        bool insideScreen = false;
        bool story = false;
        int deathDialogs = 1; // empty slots
    };

    // Wires the controller inside the scene callback, before its first activation, because that
    // activation spawns the ship and already needs the template and the layout. Part of the shared
    // state is restored during this call; the rest follows with the first frame, which load()
    // leaves to the caller.
    void load(Options o) {
        loadScene([&](Scene& s) {
            addStageCamera(s);
            if (o.pool) s.create("Pools").addComponent<PoolManager>();
            GameObject& hud = s.create("HUD");
            hud.addComponent<Canvas>();
            scoreText = &hud.createChild("Score").addComponent<Text>();
            livesText = &hud.createChild("Lives").addComponent<Text>();
            bar = &hud.createChild("Bar").addComponent<Slider>();
            GameObject& icon = hud.createChild("LifeIcon");
            anim = &icon.addComponent<Animator>();
            anim->controller = &lifeAnim();
            icon.addComponent<AudioSource>().clip = "life";
            panel = &s.create("GameOverPanel");
            finalText = &panel->createChild("Final").addComponent<Text>();

            GameObject& core = s.create("Stage");
            gc = &core.addComponent<GameController>();
            core.addComponent<AudioSource>().clip = "music";
            script = &core.addComponent<MasterDialogController>();
            script->HistoriaPrologueFase1 = o.story;
            gc->templateplayer = o.ship;
            gc->spawnPlayer = {1.5f, 5, 3};
            gc->iniciaDentroPantalla = o.insideScreen;
            gc->modoPortrait = !o.landscape;
            gc->modoLandscape = o.landscape;
            gc->marcadorPuntuacion = scoreText;
            gc->textoVidasRestantesJugador = livesText;
            gc->MainPlayerSlider = bar;
            gc->OLDcanvasGameOver = panel;
            gc->OLDpuntuacionFinal = finalText;
            if (o.animGetLife) gc->animGetLife = anim;
            // Fills the list with empty references. One empty slot and no slot at all are
            // different cases: both end at the game-over panel, but only the empty list is
            // reported in the log.
            gc->scriptsDialogoMuerte.assign(static_cast<size_t>(o.deathDialogs), Ref<DialogController>());
        });
    }
};

TEST_F(GameControllerTest, StageStartRestoresTheSharedState) {
    MasterDialogController::checkpointActual = 79;
    MasterDialogController::puntosAlmacenados = 4321;
    GameController::puntuacionJugador = 99999;
    GameController::vidasacumuladas = 2; // pending lives of the last scene are lost
    GameController::currentWeaponPower = 0;
    GameController::FinalBossDeployed = true;
    GameController::muerteJugador = true;
    PauseMenuController::pauseMenuEnabled = true;
    load({});
    // The values down to the frame() call are in place as soon as the scene is loaded. The death
    // flag, the HUD texts and the hidden panel are checked only after the first frame. The score
    // 99999 set above must not survive, since the stage takes its score from puntosAlmacenados.
    EXPECT_FLOAT_EQ(GameController::contadorTiempoFase, 79);
    EXPECT_EQ(GameController::puntuacionJugador, 4321);
    EXPECT_EQ(GameController::vidasacumuladas, 0);
    EXPECT_EQ(GameController::currentWeaponPower, 1);
    EXPECT_FALSE(GameController::FinalBossDeployed);
    EXPECT_FALSE(PauseMenuController::pauseMenuEnabled);
    EXPECT_EQ(GameController::droppedPickups.size(), 2u);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(Input::multiTouchEnabled);
    frame();
    EXPECT_FALSE(GameController::muerteJugador);
    EXPECT_EQ(scoreText->text, "4321");
    EXPECT_EQ(livesText->text, "x 3");
    EXPECT_FALSE(panel->activeSelf());
}

// The screen stays awake while a stage plays, and is let go when it goes; the results screen holds nothing.
TEST_F(GameControllerTest, AStageKeepsTheScreenAwakeUntilItIsUnloaded) {
    for (bool results : {false, true}) {
        SCOPED_TRACE(results ? "results screen" : "stage");
        std::vector<bool> asked;
        Device::keepAwakeHook = [&asked](bool on) { asked.push_back(on); };
        load({});
        // Set after loading but before the first frame, so the request to stay awake is made no
        // earlier than that frame. On the results screen the list of requests has to stay empty,
        // which also covers the unloading.
        gc->isResultsScreenScene = results;
        frame();
        EXPECT_EQ(Device::keptAwake(), !results);
        // Loading an empty scene unloads the stage, and that alone must release the screen: the
        // hook sees true once and then false once.
        loadScene([](Scene&) {});
        frame();
        EXPECT_FALSE(Device::keptAwake());
        EXPECT_EQ(asked, results ? std::vector<bool>{} : (std::vector<bool>{true, false}));
    }
}

TEST_F(GameControllerTest, WeaponPowerAboveOneIsKept) {
    GameController::currentWeaponPower = 3;
    load({});
    EXPECT_EQ(GameController::currentWeaponPower, 3);
}

// Scores are compared strictly with the thresholds of the difficulty.
TEST_F(GameControllerTest, ScoreThresholdsGrantExtraLives) {
    struct Case {
        const char* difficulty;
        int score;
        int granted;
    } cases[] = {{"Normal", 20000, 0}, {"Normal", 20001, 1}, {"Normal", 35001, 2}, {"Normal", 60000, 2},
                 {"Normal", 60001, 3}, {"Original", 25000, 0}, {"Original", 25001, 1}, {"Original", 75001, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " " + std::to_string(c.score));
        // The flags that mark a threshold as paid are shared and survive a load, so without this
        // reset the first case that earns a life would block the same threshold in the cases after
        // it.
        Engine::resetAll();
        restoreSharedDefaults();
        QelNewGameMenuController::dificultadActual = c.difficulty;
        // The stored points are set and not puntuacionJugador, because the start of the stage
        // overwrites the current score with them. A score of exactly 20000 on Normal earns
        // nothing, and 20001 earns one life.
        MasterDialogController::puntosAlmacenados = c.score;
        load({});
        frame();
        EXPECT_EQ(GameController::vidasacumuladas, c.granted);
        EXPECT_EQ(GameController::vidasActualesJugador, 3 + c.granted);
    }
}

TEST_F(GameControllerTest, AJumpPastAllThresholdsCreditsThreeLivesAndPulsesOncePerSecond) {
    load({});
    frame();
    // This passes all three Normal thresholds at once. The lives are credited in the same frame, 3
    // + 3 = 6, while vidasacumuladas counts only the pulses still to be shown. It drops by one
    // each second: still 3 after 55 frames, 2 after 65, and 0 after 185.
    GameController::puntuacionJugador = 70000;
    frame();
    EXPECT_EQ(GameController::vidasActualesJugador, 6);
    EXPECT_EQ(livesText->text, "x 6");
    EXPECT_EQ(GameController::vidasacumuladas, 3);
    EXPECT_TRUE(anim->getBool("aumentaLive"));
    frames(55); // just under a second
    EXPECT_EQ(GameController::vidasacumuladas, 3);
    frames(10);
    EXPECT_EQ(GameController::vidasacumuladas, 2);
    frames(120);
    EXPECT_EQ(GameController::vidasActualesJugador, 6);
    EXPECT_EQ(GameController::vidasacumuladas, 0);
    EXPECT_FALSE(anim->getBool("aumentaLive"));

    // The flags are shared: a retry of the stage grants nothing again.
    load({});
    frame();
    GameController::puntuacionJugador = 70000;
    frames(3);
    EXPECT_EQ(GameController::vidasacumuladas, 0);
}

TEST_F(GameControllerTest, WithoutTheLifeAnimatorNoExtraLifeIsGranted) {
    load({.animGetLife = false});
    frame();
    GameController::puntuacionJugador = 70000;
    frames(200);
    EXPECT_EQ(GameController::vidasActualesJugador, 3);
    // The flag stays clear as well, so the threshold is not used up without a life having been
    // given.
    EXPECT_FALSE(GameController::vidaPuntuacion1Obtenida);
}

// The threshold's flag and its life go together: a death, a retry or a stage's end in the second of the pulse
// neither keeps the flag without the life nor grants the life twice.
TEST_F(GameControllerTest, AnExtraLifeEarnedJustBeforeADeathIsKept) {
    load({.ship = &kTestShip});
    runSeconds(4); // past the entry flight
    GameController::puntuacionJugador = 20001;
    frame();
    ASSERT_TRUE(GameController::vidaPuntuacion1Obtenida);
    // The damage is far above the ship's health, so this one hit is fatal. It comes one frame
    // after the life was earned, while the pulse is still pending.
    GameController::InstanciaMainPlayer->getComponent<PlayerLifeController>()->GetDamage(100);
    frame();
    ASSERT_TRUE(GameController::muerteJugador);
    EXPECT_EQ(GameController::vidasActualesJugador, 3); // 3, one earned, one lost
    load({.ship = &kTestShip}); // the retry
    // The same threshold is passed again on the retry. Its flag has survived the load, so the
    // count stays at 3 instead of rising to 4.
    GameController::puntuacionJugador = 20001;
    runSeconds(2);
    EXPECT_EQ(GameController::vidasActualesJugador, 3);
}

TEST_F(GameControllerTest, TimerRunsOnFrameTimeAndStandsStillWhilePausedOrDead) {
    load({});
    frames(60);
    EXPECT_NEAR(GameController::contadorTiempoFase, 1.0f, 1e-4f);

    PauseMenuController::pauseMenuEnabled = true;
    frames(30);
    EXPECT_NEAR(GameController::contadorTiempoFase, 1.0f, 1e-4f);
    PauseMenuController::pauseMenuEnabled = false;

    // Sets the clock outright; the next frame then adds its own 1/60 s, hence 50 + 1/60. The call
    // a few lines down has no effect because the player is dead by then.
    gc->cambiarContadorJuego(50);
    frame();
    EXPECT_NEAR(GameController::contadorTiempoFase, 50 + 1 / 60.0f, 1e-4f);

    GameController::muerteJugador = true;
    gc->cambiarContadorJuego(10); // ignored while dead
    float t = GameController::contadorTiempoFase;
    frames(30);
    EXPECT_FLOAT_EQ(GameController::contadorTiempoFase, t);

    // Unlike cambiarContadorJuego(), this also works while the player is dead: the flag is still
    // set here and the clock goes to 0.
    GameController::reseteaContadorDialogo();
    EXPECT_FLOAT_EQ(GameController::contadorTiempoFase, 0);
}

// A refill needs the story flag and a checkpoint that matches exactly. At 0 and 79 all three
// allies are filled, at 197 only CAT and HAWK, and 79.001 fills nobody. Checkpoint values must
// therefore be stored unchanged, without rounding or added time.
TEST_F(GameControllerTest, AlliesAreRefilledAtTheStageOneCheckpoints) {
    struct Case {
        bool story;
        float checkpoint;
        bool catHawk, rizo;
    } cases[] = {{true, 0, true, true},    {true, 79, true, true},  {true, 197, true, false},
                 {true, 120, false, false}, {false, 0, false, false}, {true, 79.001f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.checkpoint) + (c.story ? " story" : ""));
        Engine::resetAll();
        restoreSharedDefaults();
        // Starting from 1 makes a refill to 4 visible. The checks run without a frame() in
        // between, so the refill has to happen while the scene loads.
        GameController::energiaActualCAT = GameController::energiaActualHAWK = GameController::energiaActualRIZO = 1;
        MasterDialogController::checkpointActual = c.checkpoint;
        load({.story = c.story});
        EXPECT_FLOAT_EQ(GameController::energiaActualCAT, c.catHawk ? 4.0f : 1.0f);
        EXPECT_FLOAT_EQ(GameController::energiaActualHAWK, c.catHawk ? 4.0f : 1.0f);
        EXPECT_FLOAT_EQ(GameController::energiaActualRIZO, c.rizo ? 4.0f : 1.0f);
    }
}

TEST_F(GameControllerTest, PortraitShipSpawnsBelowOrInsideTheScreen) {
    for (bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "inside" : "below");
        Engine::resetAll();
        restoreSharedDefaults();
        GameController::MainPlayerHealth = 4;
        GameController::MAXMainPlayerHealth = 6;
        load({.ship = &kTestShip, .insideScreen = inside});
        Runtime::get().runPendingStarts(); // first activations, before any physics step
        GameObject* ship = GameController::InstanciaMainPlayer.get();
        ASSERT_NE(ship, nullptr);
        Vector3 p = ship->transform().position();
        EXPECT_FLOAT_EQ(p.x, 1.5f);
        EXPECT_FLOAT_EQ(p.y, 5.0f);
        // Only z is replaced in portrait; x and y are those of spawnPlayer. With the lower limit
        // at -9.5 the ship starts 2.5 below it, at -12, or 2 above it, at -7.5, when
        // iniciaDentroPantalla is set.
        EXPECT_NEAR(p.z, inside ? -7.5f : -12.0f, 1e-4f);
        EXPECT_EQ(ship->getComponent<FPPoolID>()->objetoPadre, &kTestShip);
        EXPECT_TRUE(ship->getComponent<PortraitPlayerController>()->inicioDelJuego);
        auto* life = ship->getComponent<PlayerLifeController>();
        // Health and maximum come from the shared fields, so damage taken earlier carries over
        // into the new ship, and the bar is scaled to the maximum and not to the current health.
        EXPECT_FLOAT_EQ(life->PlayerHealth, 4);
        EXPECT_FLOAT_EQ(life->MAXPlayerHealth, 6);
        EXPECT_FLOAT_EQ(bar->maxValue, 6);
    }
}

TEST_F(GameControllerTest, WithoutAPoolTheShipIsACopy) {
    load({.pool = false, .ship = &kTestShip});
    Runtime::get().runPendingStarts();
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    EXPECT_NE(ship->name.find("TestShipDOG"), std::string::npos);
    // A ship that did not come from the pool has no template recorded. Code that returns ships to
    // the pool has to expect null here.
    EXPECT_EQ(ship->getComponent<FPPoolID>()->objetoPadre, nullptr);
}

TEST_F(GameControllerTest, LandscapeShipSpawnsLeftOfTheScreen) {
    GameController::MainPlayerHealth = 2;
    load({.ship = &kLandscapeShip, .landscape = true});
    Runtime::get().runPendingStarts();
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    Vector3 p = ship->transform().position();
    // In landscape it is x that is replaced: 2.5 to the left of the limit at -5.625. The z of
    // spawnPlayer is kept.
    EXPECT_NEAR(p.x, -5.625f - 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    EXPECT_TRUE(ship->getComponent<LandscapePlayerController>()->inicioDelJuego);
    auto* life = ship->getComponent<LandscapePlayerLifeController>();
    EXPECT_FLOAT_EQ(life->PlayerHealth, 2);
    EXPECT_FLOAT_EQ(bar->maxValue, 6);

    gc->restartLevel(); // the ship's full health as damage
    EXPECT_LE(life->PlayerHealth, 0);
}

TEST_F(GameControllerTest, PauseGateFollowsTheShipsFlights) {
    load({.ship = &kTestShip});
    frame();
    EXPECT_TRUE(gc->bloquearMenuPausa); // entry flight
    auto* mover = GameController::InstanciaMainPlayer->getComponent<PortraitPlayerController>();
    runSeconds(4);
    ASSERT_FALSE(mover->inicioDelJuego);
    EXPECT_FALSE(gc->bloquearMenuPausa);
    gc->activaRetiradaNave();
    EXPECT_TRUE(mover->FinalDelJuego);
    frame();
    EXPECT_TRUE(gc->bloquearMenuPausa);
    // The ship goes back to the pool and the shared reference is cleared by hand, which leaves the
    // stage without a ship although nobody has died. The pause menu has to stay blocked in that
    // state too.
    returnToPool(*GameController::InstanciaMainPlayer.get());
    GameController::InstanciaMainPlayer.reset();
    frame();
    EXPECT_TRUE(gc->bloquearMenuPausa); // no ship
}

TEST_F(GameControllerTest, RestartLevelDestroysThePortraitShip) {
    // The restart ends the attempt also under the shield of a hit just taken, and with health a repair left above
    // the maximum until the next frame's cut.
    enum Before { Nothing, Hit, OverRepaired };
    for (Before before : {Nothing, Hit, OverRepaired}) {
        SCOPED_TRACE(before);
        // Each restart costs a life and the count is shared between the loads, so it is put back
        // to 3 to make the expected 2 hold in every round. The death flag needs no such care, as
        // the start of the stage clears it.
        GameController::vidasActualesJugador = 3;
        load({.ship = &kTestShip});
        runSeconds(4); // past the entry flight
        auto* life = GameController::InstanciaMainPlayer->getComponent<PlayerLifeController>();
        if (before == Hit) life->GetDamage(1);
        // With 2 above the maximum, damage equal to the maximum would leave the ship alive, so the
        // restart must not rely on that amount being enough.
        if (before == OverRepaired) life->PlayerHealth = life->MAXPlayerHealth + 2;
        gc->restartLevel();
        frame();
        EXPECT_TRUE(GameController::muerteJugador);
        EXPECT_EQ(GameController::vidasActualesJugador, 2);
        EXPECT_FALSE(GameController::InstanciaMainPlayer);
        EXPECT_TRUE(gc->bloquearMenuPausa);
    }
}

TEST_F(GameControllerTest, HealthBarFollowsTheShipAndDrainsAtDeath) {
    load({.ship = &kTestShip});
    runSeconds(1);
    EXPECT_NEAR(bar->value(), 6, 1e-3f);
    // Only the flag is set and the ship takes no damage, so the bar has to drain because of the
    // death itself. It gets 60 frames, one second, to run from 6 to nearly 0.
    GameController::muerteJugador = true;
    frames(60);
    EXPECT_LT(bar->value(), 0.01f);
}

TEST_F(GameControllerTest, DeathWithAnEmptyDialogSlotShowsTheGameOverPanel) {
    load({});
    frame();
    GameController::puntuacionJugador = 1234;
    frame();
    EXPECT_EQ(scoreText->text, "1234");
    // The list holds a single empty slot, so there is no dialog to play and the panel appears on
    // the next frame. It shows the score of that moment, and the score text of the HUD is switched
    // off.
    GameController::muerteJugador = true;
    frame();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(finalText->text, "Final Score: 1234");
    EXPECT_FALSE(scoreText->enabled());
}

TEST_F(GameControllerTest, DeathWithADialogStopsTheMusicAndStepsTheDialog) {
    load({});
    GameObject& d = SceneManager::activeScene()->create("DeathDialog");
    auto& dialog = d.addComponent<DialogController>();
    gc->scriptsDialogoMuerte = {&dialog};
    // Points the choice at the only entry, so the result does not depend on which dialog was
    // picked before the list was replaced.
    gc->numdialogoAleatorioMuerte = 0;
    auto* music = gc->getComponent<AudioSource>();
    frame();
    // The music has to be playing first, otherwise finding it silent after the death would prove
    // nothing.
    music->play();
    GameController::muerteJugador = true;
    frames(3);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(dialog.dialogoActivado); // it took the stage and its clock runs
    EXPECT_GT(dialog.contadorDialogo, 0.0f);
}

TEST_F(GameControllerTest, NoDeathDialogListedIsReportedOnlyWhenADeathFallsBackToThePanel) {
    const char* report = "GameController: no death dialog listed; the game-over panel will be used";
    load({.deathDialogs = 0});
    frames(30); // a scene where nobody dies (a cutscene) says nothing
    EXPECT_FALSE(Log::contains(report));
    GameController::muerteJugador = true;
    frames(3);
    EXPECT_TRUE(panel->activeSelf());
    // Three frames pass with the player dead, yet the report appears once: it belongs to the
    // moment of falling back to the panel and is not repeated on each frame.
    EXPECT_EQ(Log::count(report), 1u);
}

TEST_F(GameControllerTest, CollectedPickupsFreeTheirSlotsOnlyWithAPool) {
    for (bool pool : {true, false}) {
        SCOPED_TRACE(pool ? "pool" : "no pool");
        Engine::resetAll();
        restoreSharedDefaults();
        load({.pool = pool});
        frame();
        GameObject& taken = SceneManager::activeScene()->create("PickUp_Health");
        GameObject& lying = SceneManager::activeScene()->create("PickUp_NewLife");
        frame();
        GameController::droppedPickups[0] = &taken;
        GameController::droppedPickups[1] = &lying;
        // An inactive object stands for a collected pickup. With a pool its slot is emptied on the
        // next frame; without one the slot keeps the reference. The second pickup stays active and
        // must keep its slot in both cases.
        taken.setActive(false);
        frame();
        EXPECT_EQ(GameController::droppedPickups[0].get() == nullptr, pool);
        EXPECT_EQ(GameController::droppedPickups[1].get(), &lying);
        EXPECT_EQ(gc->muestraDroppedPickups.size(), 2u);
    }
}

TEST_F(GameControllerTest, WeaponSwitchesFollowTheLayout) {
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        Engine::resetAll();
        restoreSharedDefaults();
        load({.landscape = landscape});
        // Weapons on inactive objects: only their flags matter here.
        GameObject& guns = SceneManager::activeScene()->create("Guns");
        guns.setActive(false);
        auto& portraitGun = guns.addComponent<PlayerShooting>();
        auto& landscapeGun = guns.addComponent<LandscapePlayerShooting>();
        // The controller reaches the weapons through these shared pointers, so they are set by
        // hand for the two components just created.
        PlayerShooting::instance = &portraitGun;
        LandscapePlayerShooting::instance = &landscapeGun;
        // Both flags start off, so exactly one of them coming on shows which weapon the layout
        // selects. Before the second call both are set on for the same reason.
        portraitGun.shootingIsActive = landscapeGun.shootingIsActive = false;

        gc->habilitarDisparoJugador();
        EXPECT_EQ(portraitGun.shootingIsActive, !landscape);
        EXPECT_EQ(landscapeGun.shootingIsActive, landscape);

        portraitGun.shootingIsActive = landscapeGun.shootingIsActive = true;
        gc->deshabilitarDisparoJugador();
        EXPECT_FALSE(portraitGun.shootingIsActive);
        EXPECT_TRUE(landscapeGun.shootingIsActive); // the landscape weapon keeps firing
    }
}

TEST_F(GameControllerTest, LifeAnimatorSwitches) {
    load({});
    gc->activaAnimadorVida(anim);
    EXPECT_TRUE(anim->getBool("aumentaLive"));
    gc->desactivaAnimadorVida(anim);
    EXPECT_FALSE(anim->getBool("aumentaLive"));
    gc->activaAnimadorVida(nullptr); // absent: nothing happens
}

// The ship spawned in the controller's first activation is there before any other component starts.
TEST_F(GameControllerTest, RunsBeforeTheOtherComponentsOfTheStage) {
    // Notes during its own start whether the ship already exists. It is created before the
    // controller's object, so a pass cannot come from the controller merely having been created
    // first.
    struct Reader : Component {
        bool sawShip = false;
        void onStart() override { sawShip = static_cast<bool>(GameController::InstanciaMainPlayer); }
    };
    Reader* reader = nullptr;
    loadScene([&](Scene& s) {
        addStageCamera(s);
        reader = &s.create("Reader").addComponent<Reader>();
        auto& c = s.create("Stage").addComponent<GameController>();
        c.templateplayer = &kTestShip;
    });
    frame();
    EXPECT_TRUE(reader->sawShip);
}
