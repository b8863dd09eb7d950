// The mission banner: the panels' build-up, the double tap that only a complete banner hears, the hold on the
// stage timer and the hero's flight, the withdrawal and what follows it, the badge and the crew's figures.
#include "tests/game/story/CinematicFixture.h"

#include "engine/presentation/AnimatorBuilder.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/StartMissionController.h"

#include <string>

using namespace cinetest;

namespace {
// The controller has a single state and no transitions, so a panel's bool is simply a record of
// what the mission controller last asked for, which the tests read back with getBool().
const AnimatorController& panelAnim() {
    static const AnimatorController anim = AnimatorBuilder("TestPanel").boolParam("muestraMission").state("Idle").build();
    return anim;
}
} // namespace

class StartMissionTest : public CinematicFixture {
protected:
    StartMissionController* ctl = nullptr;
    Animator *name = nullptr, *difficulty = nullptr, *dog = nullptr, *allies = nullptr;
    DoubleTapDetect *banner = nullptr, *presentation = nullptr;
    AudioSource* music = nullptr;
    Slider *dogBar = nullptr, *catBar = nullptr, *rizoBar = nullptr, *hawkBar = nullptr;
    Text* lives = nullptr;
    CinematicPortraitHeroesMovement* flight = nullptr;
    int dismissed = 0;

    // Both difficulty settings are written before the scene exists, so the controller finds them
    // when it starts. The method may be called again within one test: it loads a new stage and
    // points the fixture's members at the new objects.
    void build(const std::string& difficultyName) {
        QelNewGameMenuController::dificultadActual = difficultyName;
        ChangeScene::escribeNuevaMision(difficultyName);
        cineStage(false, [&](Scene& s) {
            auto panel = [&](const char* n) {
                auto& a = s.create(n).addComponent<Animator>();
                a.controller = &panelAnim();
                return &a;
            };
            name = panel("Name");
            difficulty = panel("Difficulty");
            dog = panel("Dog");
            allies = panel("Allies");
            GameObject& core = s.create("Banner");
            ctl = &core.addComponent<StartMissionController>();
            ctl->animMissionName = name;
            ctl->animDifficulty = difficulty;
            ctl->animDogStats = dog;
            ctl->animAllyStats = allies;
            ctl->selectedNormalDif = &s.create("Normal");
            ctl->selectedOriginalDif = &s.create("Original");
            ctl->tapToContinue = &s.create("TapToContinue");
            ctl->historyModeTapToStart = &s.create("TapToStart");
            banner = &s.create("BannerTaps").addComponent<DoubleTapDetect>();
            // The callback holds a Ref and tests it before the call, so a double tap that arrives
            // once the controller is gone does nothing.
            Ref<StartMissionController> c = ctl;
            banner->EventoDoubleTap = {[c] { if (c) c->saltarpantallaMission(); }};
            banner->EventoSingleTap = {[this] { ++dismissed; }};
            presentation = &s.create("PresentationTaps").addComponent<DoubleTapDetect>();
            ctl->scriptSaltarLetreroMision = banner;
            ctl->scriptSaltarPresentacion = presentation;
            auto bar = [&](const char* n) { return &s.create(n).addComponent<Slider>(); };
            // Each slider is stored twice, in the controller that drives it and in the fixture
            // that reads it.
            ctl->ResultsDogSlider = dogBar = bar("DogBar");
            ctl->ResultsCatSlider = catBar = bar("CatBar");
            ctl->ResultsRizoSlider = rizoBar = bar("RizoBar");
            ctl->ResultsHawkSlider = hawkBar = bar("HawkBar");
            ctl->ResultsLiveText = lives = &s.create("Lives").addComponent<Text>();
            music = &core.addComponent<AudioSource>();
            music->clip = "test_menu_music";
            music->loop = true;
            // The volume is set away from 1 so that the tests can see the fade start from this
            // value and the next clip return to it.
            music->volume = 0.8f;
            music->play();
            ctl->altavozMusica = music;
            ctl->musicaIntroudccion = "test_intro_music";
        });
        GameObject& hero = place(kDogP, {-3, 5, -12});
        // The hero is placed after the stage has loaded and has to be registered here before the
        // first frame, since the controller is given no reference to it of its own.
        GameController::InstanciaMainPlayer = &hero;
        flight = hero.getComponent<CinematicPortraitHeroesMovement>();
        // This frame counts as time on the banner: 1/60 s has passed when build() returns.
        frame();
    }
    // Two presses and releases at one point take four frames, and 20 more follow, so a call moves
    // the clock on by 24 frames, or 0.4 s. Tests that count time have to include it.
    void doubleTap() {
        frame([] { Input::fingerDown(0, {500, 900}); });
        frame([] { Input::fingerUp(0); });
        frame([] { Input::fingerDown(0, {500, 900}); });
        frame([] { Input::fingerUp(0); });
        frames(20);
    }
};

TEST_F(StartMissionTest, PanelsBuildUpInTurnAndOnlyTheCompleteBannerHearsTheDoubleTap) {
    build("Normal");
    EXPECT_FALSE(banner->enabled());
    EXPECT_FALSE(presentation->enabled());
    EXPECT_FALSE(ctl->tapToContinue->activeSelf());
    // Each row gives a moment in seconds and the panels that must be up by then. From 1.35 s on,
    // the rows are 0.75 s apart and add one panel each, and a panel that is up stays up.
    struct Step {
        float at;
        bool name, difficulty, dog, allies;
    } steps[] = {{1.15f, false, false, false, false}, {1.35f, true, false, false, false},
                 {2.1f, true, true, false, false},    {2.85f, true, true, true, false},
                 {3.6f, true, true, true, true}};
    // The clock starts at the one frame build() has run. Each pass then runs just the difference
    // to its row, for example 2.1 - 1.35 = 0.75 s, so the times in the table count from the start
    // of the scene.
    float t = 1.0f / 60;
    for (const Step& s : steps) {
        runSeconds(s.at - t);
        t = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(name->getBool("muestraMission"), s.name);
        EXPECT_EQ(difficulty->getBool("muestraMission"), s.difficulty);
        EXPECT_EQ(dog->getBool("muestraMission"), s.dog);
        EXPECT_EQ(allies->getBool("muestraMission"), s.allies);
    }
    doubleTap(); // at 3.6 s: the detector is still off
    EXPECT_FALSE(ctl->finalizaMissionIntro);
    // The ignored double tap took the clock from 3.6 to 4.0 s, so this brings it to 4.5 s, by
    // which time the banner must be listening.
    runSeconds(0.5f);
    EXPECT_TRUE(banner->enabled());
    EXPECT_TRUE(ctl->tapToContinue->activeSelf());
    doubleTap();
    EXPECT_TRUE(ctl->finalizaMissionIntro);
}

TEST_F(StartMissionTest, HoldsTheTimerAndTheFlightUntilTheWithdrawalEndsThenStartsThePresentation) {
    build("Normal");
    // A value other than zero shows that the banner sets the timer back, where a zero left
    // untouched would prove nothing.
    GameController::contadorTiempoFase = 7;
    runSeconds(4.2f);
    EXPECT_EQ(GameController::contadorTiempoFase, 0);
    EXPECT_FALSE(flight->enabled());
    // Despite its name, this holds the hero's z position, the axis along which the flight is
    // measured.
    const float y = GameController::InstanciaMainPlayer->transform().position().z;
    // The withdrawal is started by a direct call, so it begins at a known moment without the 0.4 s
    // of a double tap.
    ctl->saltarpantallaMission();
    runSeconds(1.9f);
    EXPECT_EQ(GameController::contadorTiempoFase, 0);
    EXPECT_FALSE(flight->enabled());
    EXPECT_EQ(GameController::InstanciaMainPlayer->transform().position().z, y);
    EXPECT_FALSE(name->getBool("muestraMission"));
    EXPECT_FALSE(allies->getBool("muestraMission"));
    EXPECT_FALSE(banner->enabled());
    // After 1.9 s at 0.25 a second the volume should be 0.8 - 0.475 = 0.325. The tolerance of 0.02
    // is worth just under five frames of fading.
    EXPECT_NEAR(music->volume, 0.8f - 0.25f * 1.9f, 0.02f); // fading
    // The checks stand on both sides of two seconds: at 1.9 s everything is still held, and at 2.1
    // s it has been let go.
    runSeconds(0.2f);
    EXPECT_TRUE(flight->enabled());
    EXPECT_TRUE(presentation->enabled());
    EXPECT_TRUE(ctl->historyModeTapToStart->activeSelf());
    EXPECT_EQ(music->clip, "test_intro_music");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
    frames(30);
    EXPECT_GT(GameController::InstanciaMainPlayer->transform().position().z, y); // flying
}

TEST_F(StartMissionTest, BadgeAndCrewFiguresFollowTheMissionStarted) {
    struct Case {
        const char* difficulty;
        bool original;
        const char* lives;
    } cases[] = {{"Original", true, "x 5"}, {"Normal", false, "x 3"}, {"Anything", false, "x 3"}};
    // A name that is neither "Original" nor "Normal" gets the normal badge and three lives. Each
    // pass builds a new stage, so nothing shown by the case before is left over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        build(c.difficulty);
        EXPECT_EQ(ctl->selectedOriginalDif->activeSelf(), c.original);
        EXPECT_EQ(ctl->selectedNormalDif->activeSelf(), !c.original);
        EXPECT_EQ(lives->text, c.lives);
        EXPECT_FLOAT_EQ(dogBar->maxValue, GameController::MAXMainPlayerHealth);
    }
    // The figures follow the shared values every frame.
    GameController::energiaActualCAT = 1;
    // The four values differ from one another, so two bars wired the wrong way round would be
    // noticed.
    GameController::energiaActualRIZO = 2;
    GameController::energiaActualHAWK = 3;
    GameController::MainPlayerHealth = 4;
    GameController::vidasActualesJugador = 2;
    frame();
    EXPECT_FLOAT_EQ(catBar->value(), 1);
    EXPECT_FLOAT_EQ(rizoBar->value(), 2);
    EXPECT_FLOAT_EQ(hawkBar->value(), 3);
    EXPECT_FLOAT_EQ(dogBar->value(), 4);
    EXPECT_EQ(lives->text, "x 2");
}
