// The snake cutscene's controller: the hero's warning found on its ship, the appearance counted from its event
// (hole and warning, the snake out, its music and the hero shifted), the dive at the left edge or at the roar,
// and the end.
#include "tests/game/story/CinematicFixture.h"

#include "engine/presentation/AnimatorBuilder.h"
#include "game/bosses/FinalBossSnakeController.h"
#include "game/core/GameController.h"
#include "game/enemies/LandscapeSmallEnemyMove.h"
#include "game/frontend/ChangeScene.h"
#include "game/story/IntroScene2MainController.h"
#include "tests/support/FlowFixture.h"

using namespace cinetest;

namespace {
// The snake's states reduced to what the controller drives: hidden until apareceSerpiente, out for
// half a second, then roaring by itself until retiradaEspecial sends it down. The long 5 s states
// cannot run out during a test. It is static because animators keep its address from one scene to
// the next.
const AnimatorController& snakeStates() {
    static const AnimatorController anim = AnimatorBuilder("TestSnake")
                                               .boolParam("apareceSerpiente")
                                               .boolParam("retiradaEspecial")
                                               .state("Oculta", 0.1f)
                                               .to("Sale")
                                               .when("apareceSerpiente")
                                               .state("Sale", 0.5f)
                                               .to("RugidoPreAtaque")
                                               .exitTime(1)
                                               .state("RugidoPreAtaque", 5)
                                               .to("Desaparece")
                                               .when("retiradaEspecial")
                                               .state("Desaparece", 5)
                                               .build();
    return anim;
}
const AnimatorController& blink() {
    static const AnimatorController anim = AnimatorBuilder("TestBlink").state("Blink").build();
    return anim;
}
void buildDog(GameObject& root) {
    buildLandscapeShip(root, true);
    // The warning is placed under "Look", not directly under the ship, so finding it takes a
    // search deeper than the first level of children.
    root.createChild("Look").createChild("Warning").addComponent<Animator>().controller = &blink();
}
const Template kDogWarned{"T_Cine_DOG_L_W", &buildDog};
} // namespace

class IntroScene2Test : public FlowFixture {
protected:
    IntroScene2MainController* ctl = nullptr;
    FinalBossSnakeController* snake = nullptr;
    LandscapeSmallEnemyMove* mover = nullptr;
    Animator* states = nullptr;
    AudioSource* music = nullptr;
    FadeScene* fade = nullptr;
    GameObject* dog = nullptr;

    // The countdown decides how much of the appearance is seen: 3 leaves time for the hole and the
    // warning, 1.5 starts after their turn.
    void build(float countdown) {
        loadScene([&](Scene& s) {
            GameObject& cam = addStageCamera(s);
            cam.transform().setEulerAngles({90, 0, -90});
            s.create("PoolManager").addComponent<PoolManager>();
            fade = addFade(s).fade;
            GameObject& g = s.create("SnakeIntro");
            g.transform().setPosition({6, 0, -4});
            states = &g.addComponent<Animator>();
            states->controller = &snakeStates();
            snake = &g.addComponent<FinalBossSnakeController>();
            mover = &g.addComponent<LandscapeSmallEnemyMove>();
            mover->speed = -0.05f;
            // Switched off at first, so that finding it on later shows that the controller started
            // the snake's movement.
            mover->setEnabled(false);
            GameObject& core = s.create("Core");
            music = &core.addComponent<AudioSource>();
            music->clip = "test_belt_music";
            music->loop = true;
            // Already playing, so that the silence before the snake's own music can be observed.
            music->play();
            auto& change = core.addComponent<ChangeScene>();
            change.nombreESCENANueva = "NextScene";
            change.scriptFadeFinal = fade;
            ctl = &core.addComponent<IntroScene2MainController>();
            ctl->saleSerpienteMusicClip = "test_snake_music";
            ctl->altavozMusica = music;
            ctl->scriptControlFinalBoss = snake;
            ctl->scriptMoverSerpiente = mover;
            ctl->contApareceSerpiente = countdown;
            ctl->contFinIntro = 1;
            ctl->scriptCambioEscena = &change;
        });
        frame();
        // The hero arrives a frame after the controller, as a pooled ship does, so its warning has
        // to be looked up once the ship exists and not only at the start.
        dog = spawnFromPoolForTest(kDogWarned, {-12, 5, 0});
        GameController::InstanciaMainPlayer = dog;
        frame();
    }
    // Assumes the hero was built with this movement. The resting position read through it is the
    // one the controller shifts.
    CinematicGameOverAllyMovement& flight() { return *dog->getComponent<CinematicGameOverAllyMovement>(); }
};

TEST_F(IntroScene2Test, FromItsEventTheHoleAndWarningThenTheSnakeThenItsMusicAndTheHeroShifted) {
    build(3);
    ASSERT_TRUE(ctl->WarningNave);
    EXPECT_EQ(ctl->WarningNave->name, "Warning");
    EXPECT_FALSE(ctl->WarningNave->activeSelf());
    ctl->activarSaleSerpiente();
    runSeconds(0.6f); // 2.4 left
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(ctl->WarningNave->activeSelf());
    EXPECT_FALSE(states->getBool("apareceSerpiente"));
    runSeconds(0.5f); // 1.9 left
    EXPECT_TRUE(states->getBool("apareceSerpiente"));
    EXPECT_FALSE(ctl->WarningNave->activeSelf());
    EXPECT_TRUE(mover->enabled());
    // Taken with 1.9 left, before the first shift, so both later positions are measured from the
    // same starting point.
    const float x = flight().posicionXReposo, z = flight().posicionZReposo;
    runSeconds(0.6f); // 1.3 left
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip, "test_snake_music");
    EXPECT_FLOAT_EQ(flight().posicionXReposo, x + 3);
    EXPECT_FLOAT_EQ(flight().posicionZReposo, z - 1);
    runSeconds(1.5f);
    // Measured from the start, not from the first shift: after (+3, -1), a second move of (-1, +3)
    // gives (+2, +2).
    EXPECT_FLOAT_EQ(flight().posicionXReposo, x + 2);
    EXPECT_FLOAT_EQ(flight().posicionZReposo, z + 2);
}

// A countdown that begins below the warning's time must not run the missed steps afterwards: the
// first frame brings the snake out, with no hole made and the warning still off.
TEST_F(IntroScene2Test, WithTheDefaultCountdownTheSnakeComesOutAtOnceWithoutHoleOrWarning) {
    build(1.5f);
    ctl->activarSaleSerpiente();
    frame();
    EXPECT_TRUE(states->getBool("apareceSerpiente"));
    EXPECT_TRUE(mover->enabled());
    EXPECT_FALSE(ctl->WarningNave->activeSelf());
    EXPECT_FALSE(ctl->agujeroSueloInstaciado);
}

TEST_F(IntroScene2Test, TheSnakeDivesPastTheLeftEdgeOrAtItsRoar) {
    // The two causes are kept apart: at x = -14 the snake is not roaring, and at x = 4 it is well
    // inside the edge.
    struct Case {
        const char* what;
        float x;
        bool roar;
    } cases[] = {{"past the left edge", -14, false}, {"at its roar", 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(1.5f);
        // The appearance event is not sent here, so the movement is switched on by hand; otherwise
        // finding it off afterwards would prove nothing.
        mover->setEnabled(true);
        snake->transform().setPosition({c.x, 0, -4});
        if (c.roar) states->play("RugidoPreAtaque");
        frame();
        EXPECT_TRUE(states->getBool("retiradaEspecial"));
        EXPECT_FALSE(mover->enabled());
        // At the edge the animator is still in its hidden state, which has no way to the dive, so
        // only the roar case can be followed further.
        if (!c.roar) continue;
        // Gives the animator time to pass from the roar to the dive, and the controller time to
        // see the new state and clear the flag.
        frames(3);
        // Diving: its special retreat is cleared again.
        EXPECT_TRUE(states->getCurrentAnimatorStateInfo(0).isName("Desaparece"));
        EXPECT_FALSE(states->getBool("retiradaEspecial"));
    }
}

TEST_F(IntroScene2Test, TheEndSendsTheHeroOffThenChangesScene) {
    // The end has its own countdown of 1 s. At 0.55 left the hero is still there, at 0.45 it is
    // leaving, so it goes half a second before the scene changes.
    build(1.5f);
    ctl->activaFinIntro();
    runSeconds(0.45f);
    EXPECT_FALSE(flight().retiradaNave);
    runSeconds(0.1f);
    EXPECT_TRUE(flight().retiradaNave);
    EXPECT_FALSE(fade->finDelJuego);
    runSeconds(0.5f);
    EXPECT_TRUE(fade->finDelJuego);
}
