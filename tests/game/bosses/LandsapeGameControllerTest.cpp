// The snake fight's controller and its stage script: retreats at their thresholds, the time bonus, the hole's
// window and the turns, wave 1 held for the opening dialog, checkpoint restores at 37 and 50, and the end.
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/ui/Widgets.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/GameController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/player/LandscapePlayerController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/spawning/LandscapeArrayInstantiator.h"
#include "game/story/DialogController.h"
#include "game/story/HistoryModeSnakeStart.h"
#include "game/story/MasterDialogController.h"
#include "tests/game/bosses/SnakeFixture.h"

#include <utility>

namespace {
const Template kSmallFry{"TestSmallFry", [](GameObject& r) {
                             r.addComponent<FPPoolID>();
                             auto& c = r.addComponent<BoxCollider>();
                             c.isTrigger = true;
                         }};

// As the stage's bar: hidden and empty until shown, then it fades in and fills; the controller stops it once the
// fill reaches the life, and the life drives the bar from there.
const AnimatorController& barAnimation() {
    using P = AnimationTrack::Property;
    static const AnimatorController anim = AnimatorBuilder("TestSnakeBar")
                                               .boolParam("activateBossBar")
                                               .state("Hidden", 0.2f)
                                               .track(P::Alpha)
                                               .key(0, 0.0f)
                                               .track(P::SliderValue)
                                               .key(0, 0.0f)
                                               .state("Shown", 1.2f)
                                               .track(P::Alpha)
                                               .key(0, 0.0f)
                                               .key(0.25f, 1.0f)
                                               .track(P::SliderValue)
                                               .key(0, 0.0f)
                                               .key(1.2f, 30.0f)
                                               .toggle("Hidden", "Shown", "activateBossBar")
                                               .build();
    return anim;
}

class SnakeFightTest : public SnakeFixture {
protected:
    LandsapeGameController* fight = nullptr;
    HistoryModeSnakeStart* story = nullptr;
    MasterDialogController* master = nullptr;
    LandscapeArrayInstantiator* waves[3] = {};
    LandscapePlayerController* player = nullptr;
    LandscapePlayerShooting* weapon = nullptr;
    Slider* bar = nullptr;
    DialogController* hurt1 = nullptr;
    DialogController* hurt2 = nullptr;
    DialogController* end = nullptr;

    // The stage as the scene lays it out; the stand-in ship is not tagged "Player", so the snakes only act on
    // what the controller asks of them. `weaponOn` false is the ship still in its entry flight.
    void loadFight(bool weaponOn = false) {
        LandsapeGameController::vidaActualSerpiente = 30;
        loadScene([&, weaponOn](Scene& s) {
            addLandscapeCamera(s);
            s.create("PoolManager").addComponent<PoolManager>();
            std::vector<Ref<Orv_TextureOffset>> refs;
            for (int i = 0; i < 2; ++i) {
                auto& layer = s.create("Layer" + std::to_string(i)).addComponent<Orv_TextureOffset>();
                layers.push_back(&layer);
                refs.push_back(&layer);
            }
            main = buildSnake(s, 1, refs);
            second = buildSnake(s, 2, refs);
            GameObject& ship = s.create("Ship");
            player = &ship.addComponent<LandscapePlayerController>();
            player->inicioDelJuego = !weaponOn;
            weapon = &ship.addComponent<LandscapePlayerShooting>();
            GameController::InstanciaMainPlayer = &ship;
            const int counts[3] = {3, 2, 2};
            for (int i = 0; i < 3; ++i) {
                waves[i] = &s.create("WL" + std::to_string(i + 1)).addComponent<LandscapeArrayInstantiator>();
                waves[i]->desiredCount = counts[i];
                waves[i]->numeroExactoEnemigos = true;
                waves[i]->availableObjects = {&kSmallFry};
                waves[i]->setEnabled(false);
            }
            GameObject& canvas = s.create("Canvas");
            canvas.addComponent<Canvas>();
            GameObject& b = canvas.createChild("HUDSpaceSnakeSlider");
            b.addComponent<RectTransform>();
            b.addComponent<CanvasGroup>().alpha = 0;
            bar = &b.addComponent<Slider>();
            b.addComponent<Animator>().controller = &barAnimation();

            GameObject& core = s.create("GameController");
            master = &core.addComponent<MasterDialogController>();
            master->Fase1TiempocheckPoint1 = 37;
            master->Fase1TiempocheckPoint2 = 50;
            fight = &core.addComponent<LandsapeGameController>();
            fight->instanciarRondaEnemigos1 = waves[0];
            fight->instanciarRondaEnemigos2 = waves[1];
            fight->instanciarRondaEnemigos3 = waves[2];
            fight->HUDSpaceSnakeSlider = bar;
            fight->scriptControllerSerpientePrincipal = main.snake;
            fight->scriptControlllerSerpienteSecundaria = second.snake;
            story = &core.addComponent<HistoryModeSnakeStart>();
            story->scriptControlCheckpointEscena = master;
            // Lines the script steps itself; unwired, they only keep their clocks.
            for (auto [slot, name] : {std::pair{&hurt1, "Hurt1"}, std::pair{&hurt2, "Hurt2"}, std::pair{&end, "End"}})
                *slot = &s.create(name).addComponent<DialogController>();
            story->scriptdialogoSerpienteDanyada1 = hurt1;
            story->scriptdialogoSerpienteDanyada2 = hurt2;
            story->scriptDialogoFinNivel = end;
        });
        frame();
    }
    static float life() { return LandsapeGameController::vidaActualSerpiente; }
    void finishWave(int i) { waves[i]->currentCount = waves[i]->desiredCount; }
    // Past wave 1 with the snake cycle running and the opening dialog done.
    void startCycle() {
        story->permitirEmpezar();
        fight->fuerzaAparicionSerpiente();
    }
};
} // namespace

TEST_F(SnakeFightTest, SetUpSharesOneLifeAndSplitsItInThirds) {
    loadFight();
    EXPECT_FLOAT_EQ(life(), 30);
    EXPECT_FLOAT_EQ(fight->vidaRetiradaSerpiente1, 20);
    EXPECT_FLOAT_EQ(fight->vidaRetiradaSerpiente2, 10);
    EXPECT_FLOAT_EQ(bar->maxValue, 30);
    EXPECT_EQ(main.snake->idSerpiente, 1);
    EXPECT_EQ(second.snake->idSerpiente, 2);
    EXPECT_TRUE(fight->SerpientePrincipalActivada);
    EXPECT_FALSE(Input::multiTouchEnabled);
    // Each anchor is pinned just beyond its own edge.
    EXPECT_FLOAT_EQ(main.snake->transform().position().x, main.snake->limiteDer + 2);
    EXPECT_FLOAT_EQ(second.snake->transform().position().x, second.snake->limiteIzq - 2);
}

TEST_F(SnakeFightTest, RetreatsComeStrictlyInsideTheirThresholdsAndOnlyWhileTheirWaveIsUnfinished) {
    struct Case {
        const char* name;
        float life;
        int wavesDone; // waves 2 and 3 already at their count (0: none, 2: wave 2, 3: wave 3)
        bool rest1, rest2;
    } cases[] = {
        {"above two thirds", 21, 0, false, false},
        {"exactly 20", 20, 0, false, false},
        {"just under 20", 19.5f, 0, true, false},
        {"exactly 10", 10, 0, false, false},
        {"21 to 9 in one hit skips the first", 9, 0, false, true},
        {"first wave already run", 15, 2, false, false},
        {"second wave already run", 5, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadFight();
        startCycle();
        if (c.wavesDone) finishWave(c.wavesDone - 1);
        fight->tempMaximaPuntuacionSerpiente = 3; // up for two seconds: a retreat pays
        const int before = GameController::puntuacionJugador;
        LandsapeGameController::vidaActualSerpiente = c.life;
        fight->ControlaVidaSerpiente();
        EXPECT_EQ(fight->serpienteDescansando1, c.rest1);
        EXPECT_EQ(fight->serpienteDescansando2, c.rest2);
        const bool retreat = c.rest1 || c.rest2;
        EXPECT_EQ(main.anim->getBool("retiradaSerpiente"), retreat);
        EXPECT_EQ(GameController::puntuacionJugador - before, retreat ? 10000 : 0);
        if (retreat) {
            EXPECT_FLOAT_EQ(fight->contApareceSerpiente, 5);
            EXPECT_TRUE(fight->SerpientePrincipalActivada);
        }
        // A retreat happens once: the rest flag holds the next frames off.
        fight->ControlaVidaSerpiente();
        EXPECT_EQ(GameController::puntuacionJugador - before, retreat ? 10000 : 0);
    }
}

TEST_F(SnakeFightTest, BonusPaysForHowFastTheSnakeWasDrivenOff) {
    struct Case {
        const char* name;
        float windowLeft, multiplier;
        const char* difficulty;
        int pays;
    } cases[] = {
        {"inside the window", 3, 20, "Normal", 10000},
        {"inside the window, Original", 3, 20, "Original", 20000},
        {"never surfaced", 5, 20, "Normal", 0},
        {"at the floor", 0, 0.99f, "Normal", 495},
        {"at the floor, Original", 0, 0.99f, "Original", 990},
    };
    loadFight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelNewGameMenuController::dificultadActual = c.difficulty;
        fight->tempMaximaPuntuacionSerpiente = c.windowLeft;
        fight->tempPuntuacionSerpiente = c.multiplier;
        const int before = GameController::puntuacionJugador;
        fight->SumaPuntuacionSerpiente();
        EXPECT_EQ(GameController::puntuacionJugador - before, c.pays);
        EXPECT_FLOAT_EQ(fight->tempMaximaPuntuacionSerpiente, 5);
        EXPECT_FLOAT_EQ(fight->tempPuntuacionSerpiente, 20);
    }
    // Halves go to the even neighbour.
    QelNewGameMenuController::dificultadActual = "Normal";
    fight->puntuacionPorRonda = 1;
    for (auto [multiplier, pays] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}}) {
        fight->tempMaximaPuntuacionSerpiente = 1;
        fight->tempPuntuacionSerpiente = multiplier;
        const int before = GameController::puntuacionJugador;
        fight->SumaPuntuacionSerpiente();
        EXPECT_EQ(GameController::puntuacionJugador - before, pays) << multiplier;
    }
}

TEST_F(SnakeFightTest, BonusClockRunsOnlyWhileTheSnakeIsUpAndStopsAtItsFirstValueBelowOne) {
    loadFight();
    fight->contApareceSerpiente = 0.5f;
    fight->controlaTemporizadorPuntuacionSerpiente();
    EXPECT_FLOAT_EQ(fight->tempMaximaPuntuacionSerpiente, 5); // not up yet
    fight->contApareceSerpiente = 0;
    for (int i = 0; i < 60 * 30; ++i) fight->controlaTemporizadorPuntuacionSerpiente();
    EXPECT_LE(fight->tempMaximaPuntuacionSerpiente, 0);
    EXPECT_LT(fight->tempPuntuacionSerpiente, 1);
    EXPECT_GT(fight->tempPuntuacionSerpiente, 1 - 1.0f / 60 - 1e-4f);
    const int before = GameController::puntuacionJugador;
    fight->SumaPuntuacionSerpiente();
    EXPECT_NEAR(GameController::puntuacionJugador - before, 495, 9);
}

TEST_F(SnakeFightTest, WaveOneWaitsForTheOpeningDialogThenStartsTwoSecondsLater) {
    loadFight();
    runSeconds(5);
    EXPECT_FALSE(waves[0]->enabled());
    story->permitirEmpezar();
    runSeconds(1.9f);
    EXPECT_FALSE(waves[0]->enabled());
    runSeconds(0.2f);
    EXPECT_TRUE(waves[0]->enabled());
    finishWave(0);
    frame();
    EXPECT_TRUE(fight->SerpienteAparece);
    EXPECT_FALSE(waves[0]->enabled());
}

TEST_F(SnakeFightTest, TheHoleIsDugOnceBetweenOneAndHalfASecondBeforeTheSnakeSurfaces) {
    loadFight();
    startCycle();
    waves[0]->setEnabled(true);
    int digs = 0;
    bool surfaced = false;
    float dugAt = -1, surfacedAt = -1;
    for (int i = 0; i < 60 * 4 && !surfaced; ++i) {
        frame();
        const float left = fight->contApareceSerpiente;
        if (live(kSnakeDust) > digs) {
            digs = live(kSnakeDust);
            if (dugAt < 0) dugAt = left;
        }
        if (main.anim->getBool("apareceSerpiente")) surfaced = true, surfacedAt = left;
    }
    EXPECT_EQ(digs, 1);
    EXPECT_LE(dugAt, 1.0f);
    EXPECT_GT(dugAt, 1.0f - 1.0f / 60 - 1e-4f);
    EXPECT_TRUE(surfaced);
    EXPECT_LE(surfacedAt, 0);
    EXPECT_FALSE(LandsapeGameController::NaveGirada); // the main snake: the ship keeps facing right
    // The dig clears what the waves had out.
    EXPECT_EQ(live(kSmallFry), 0);
}

TEST_F(SnakeFightTest, AtEachDiveTheOtherSnakeTakesTheTurnAndTheShipFacesTheSecond) {
    loadFight();
    startCycle();
    main.anim->play("Desaparece");
    frame();
    EXPECT_TRUE(fight->SerpienteSecundariaActivada);
    EXPECT_FALSE(fight->SerpientePrincipalActivada);
    EXPECT_FALSE(main.anim->getBool("apareceSerpiente"));
    // Held at 1.35 for as long as the dive lasts; the countdown runs from its end.
    EXPECT_NEAR(fight->contApareceSerpiente, 1.35f - 1.0f / 60, 1e-4f);
    main.anim->play("Oculta");
    runSeconds(0.5f);
    EXPECT_TRUE(LandsapeGameController::NaveGirada);
    EXPECT_EQ(live(kSnakeDust), 1);
    runSeconds(1.0f);
    EXPECT_TRUE(second.anim->getBool("apareceSerpiente"));
    EXPECT_FALSE(main.anim->getBool("apareceSerpiente"));

    second.anim->play("Desaparece");
    frame();
    EXPECT_TRUE(fight->SerpientePrincipalActivada);
    EXPECT_FALSE(second.anim->getBool("apareceSerpiente"));
}

TEST_F(SnakeFightTest, BarShowsAtTheMainSnakesFirstRoar) {
    loadFight();
    startCycle();
    Animator* barAnim = bar->getComponent<Animator>();
    runSeconds(1);
    EXPECT_FALSE(barAnim->getBool("activateBossBar"));
    second.anim->play("RugidoPreAtaque");
    frame();
    EXPECT_FALSE(barAnim->getBool("activateBossBar"));
    EXPECT_FLOAT_EQ(bar->value(), 0); // held empty while hidden
    main.anim->play("RugidoPreAtaque");
    runSeconds(1.5f);
    EXPECT_TRUE(barAnim->getBool("activateBossBar"));
    EXPECT_GT(bar->getComponent<CanvasGroup>()->alpha, 0.9f);
    // Full, the animator is stopped and the bar follows the life, still shown.
    EXPECT_FALSE(barAnim->enabled());
    LandsapeGameController::vidaActualSerpiente = 24;
    runSeconds(1);
    EXPECT_NEAR(bar->value(), 24, 0.1f);
    EXPECT_GT(bar->getComponent<CanvasGroup>()->alpha, 0.9f);
}

TEST_F(SnakeFightTest, RestoreAtEachCheckpointResumesItsRestWithItsWaveAndLife) {
    struct Case {
        float checkpoint;
        float life;
        bool rest1, rest2;
        int waveOn;
    } cases[] = {{37, 20, true, false, 1}, {50, 10, false, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        MasterDialogController::checkpointActual = c.checkpoint;
        loadFight();
        EXPECT_FLOAT_EQ(life(), c.life);
        EXPECT_TRUE(fight->SerpienteAparece);
        EXPECT_EQ(fight->serpienteDescansando1, c.rest1);
        EXPECT_EQ(fight->serpienteDescansando2, c.rest2);
        EXPECT_TRUE(story->permitirEmpezarEljuego);
        EXPECT_TRUE(weapon->shootingIsActive);
        EXPECT_FALSE(bar->getComponent<Animator>()->enabled());
        // The wave starts 2 s after the restore, as after any retreat; the others stay off.
        runSeconds(2.1f);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(waves[i]->enabled(), i == c.waveOn) << i;

        // Once the wave has run, the cycle resumes; the next hit does not take the rest already had.
        finishWave(c.waveOn);
        frame();
        EXPECT_FALSE(fight->serpienteDescansando1 || fight->serpienteDescansando2);
        LandsapeGameController::vidaActualSerpiente = c.life - 1;
        fight->ControlaVidaSerpiente();
        EXPECT_FALSE(fight->serpienteDescansando1 || fight->serpienteDescansando2);
        // The bar, stopped hidden by the restore, shows at the next roar.
        main.anim->play("RugidoPreAtaque");
        runSeconds(1.5f);
        EXPECT_GT(bar->getComponent<CanvasGroup>()->alpha, 0.9f);
        EXPECT_NEAR(bar->value(), c.life - 1, 0.5f);
    }
}

TEST_F(SnakeFightTest, RestoreDoesNothingOnceTheWeaponIsOn) {
    MasterDialogController::checkpointActual = 37;
    loadFight(true);
    EXPECT_FLOAT_EQ(life(), 30);
    EXPECT_FALSE(fight->serpienteDescansando1);
    EXPECT_TRUE(story->permitirEmpezarEljuego);
}

TEST_F(SnakeFightTest, KillPaysOnceThenTheShipFliesOutTwoSecondsAfterTheDeath) {
    loadFight(true);
    end->setEnabled(false); // no end line to wait for: the death alone times the exit
    startCycle();
    finishWave(1); // both rests are over: the last blow falls in the snake cycle
    finishWave(2);
    fight->tempMaximaPuntuacionSerpiente = 3;
    const int before = GameController::puntuacionJugador;
    for (Orv_TextureOffset* l : layers) l->pararScroll = true;
    main.anim->play("Descansa"); // its head can be hurt only while it rests
    frame();
    LandsapeGameController::vidaActualSerpiente = 0;
    frame();
    EXPECT_TRUE(player->JefeFinalEliminado);
    EXPECT_FALSE(weapon->shootingIsActive);
    EXPECT_EQ(GameController::puntuacionJugador - before, 10000);
    ASSERT_EQ(state(main), "Death");
    int deathFrames = 0;
    while (state(main) == "Death" && deathFrames < 600) {
        frame();
        ++deathFrames;
        EXPECT_FALSE(player->FinalDelJuego);
    }
    runSeconds(1.9f);
    EXPECT_FALSE(player->FinalDelJuego);
    runSeconds(0.2f);
    EXPECT_TRUE(player->FinalDelJuego);
    EXPECT_FALSE(LandsapeGameController::NaveGirada);
    for (Orv_TextureOffset* l : layers) EXPECT_FALSE(l->pararScroll);
    runSeconds(2);
    EXPECT_EQ(GameController::puntuacionJugador - before, 10000);
}

TEST_F(SnakeFightTest, TheScriptStepsEachWoundedLineOnlyInItsRestAndBeforeItsCheckpoint) {
    loadFight(true);
    startCycle();
    frames(10);
    EXPECT_FLOAT_EQ(hurt1->contadorDialogo, 0); // no rest yet
    LandsapeGameController::vidaActualSerpiente = 19;
    runSeconds(1);
    EXPECT_GT(hurt1->contadorDialogo, 0.9f);
    EXPECT_FLOAT_EQ(hurt2->contadorDialogo, 0);
    // Once its checkpoint is stored the line is left where it is.
    MasterDialogController::checkpointActual = 37;
    const float at = hurt1->contadorDialogo;
    runSeconds(1);
    EXPECT_FLOAT_EQ(hurt1->contadorDialogo, at);
}

TEST_F(SnakeFightTest, TheEndLineHoldsTheExitWhileItCloses) {
    loadFight(true);
    startCycle();
    finishWave(1);
    finishWave(2);
    LandsapeGameController::vidaActualSerpiente = 0;
    frames(2); // the first step takes the turn, the next runs its clock
    EXPECT_GT(end->contadorDialogo, 0);
    // Past its box's time the line holds the countdown at 2 for as long as it is still on.
    end->contadorDialogo = end->duracionInconmingText + end->duracionMensaje + 0.1f;
    frames(30);
    EXPECT_FALSE(player->FinalDelJuego);
    EXPECT_FLOAT_EQ(fight->tiempoEsperaSpawnEnemigos, 2);
}

TEST_F(SnakeFightTest, TheShipLeavesOnlyTwoSecondsAfterTheEndLineHasClosed) {
    loadFight(true);
    startCycle();
    finishWave(1);
    finishWave(2);
    main.anim->play("Descansa");
    frame();
    LandsapeGameController::vidaActualSerpiente = 0;
    int closedAt = -1, n = 0;
    for (; n < 60 * 20 && !player->FinalDelJuego; ++n) {
        frame();
        if (closedAt < 0 && !end->isActiveAndEnabled()) closedAt = n;
    }
    ASSERT_TRUE(player->FinalDelJuego);
    // The line ran its whole course, closing sound and all, before the exit flight.
    EXPECT_TRUE(end->reproducidoAudioFinConversacion);
    ASSERT_GE(closedAt, 0);
    EXPECT_NEAR(n - closedAt, 2 * 60, 2);
}

// A diving snake has already handed the turn on: a hit on it would land its retreat or its death on the hidden one.
TEST_F(SnakeFightTest, ADivingSnakeTakesNoHitSoNeitherRetreatNorDeathLandsOnTheHiddenOne) {
    struct Case {
        const char* name;
        const char* dive; // the state the main snake is in when the blow falls
        float life, blow;
    } cases[] = {{"a retreating blow in the dive", "Desaparece", 20.5f, 2},
                 {"a killing blow in the dive", "Desaparece", 1, 5},
                 {"a second retreat's blow while driven back", "Hit", 10.5f, 2},
                 {"a killing blow while driven back", "Hit", 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadFight(true);
        startCycle();
        if (std::string(c.dive) == "Hit") finishWave(1); // the first rest is over, the second still to come
        LandsapeGameController::vidaActualSerpiente = c.life;
        main.anim->play(c.dive);
        frame();
        fight->SerpientePrincipalActivada = false; // the turn has passed to the second snake, still under ground
        fight->SerpienteSecundariaActivada = true;
        frame();
        main.life->GetDamage(c.blow);
        frames(3);
        EXPECT_FLOAT_EQ(life(), c.life);
        EXPECT_FALSE(second.anim->getBool("retiradaSerpiente"));
        EXPECT_NE(state(second), "Death");
        EXPECT_FALSE(player->JefeFinalEliminado);
    }
    // Up and resting, the same killing blow lands on the snake that was hit and it dies.
    loadFight(true);
    startCycle();
    finishWave(1);
    finishWave(2);
    LandsapeGameController::vidaActualSerpiente = 1;
    main.anim->play("Descansa");
    frame();
    main.life->GetDamage(5);
    frames(2);
    EXPECT_LE(life(), 0);
    EXPECT_EQ(state(main), "Death");
}
