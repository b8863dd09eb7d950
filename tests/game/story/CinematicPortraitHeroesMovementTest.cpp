// The portrait fly-by: exit points by name, the hero's shift at every set-up, the flight to rest and the level-out
// there, the banking rule at dead centre, and the removal 3 s into the retreat.
#include "tests/game/story/CinematicFixture.h"

#include "game/core/PauseMenuController.h"

using namespace cinetest;

namespace {
CinematicPortraitHeroesMovement& mov(GameObject& g) { return *g.getComponent<CinematicPortraitHeroesMovement>(); }
} // namespace

class CinematicPortraitTest : public CinematicFixture {};

TEST_F(CinematicPortraitTest, ExitPointsFollowTheNameAndTheSceneSettings) {
    cineStage(false);
    frame();
    // Field x +-5.625, z +-9.5.
    struct Case {
        const Template* t;
        bool lateral, stay;
        float x, z, shift;
    } cases[] = {
        {&kDogP, false, false, 0, 11.5f, 3},     {&kCatP, false, false, 7.625f, 11.5f, 0},
        {&kHawkP, false, false, -7.625f, 11.5f, 0}, {&kRizoP, false, false, -7.625f, 11.5f, 0},
        {&kCatP, true, false, 7.625f, -3, 0},    {&kDogP, false, true, 0, -8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t->name() + (c.lateral ? " lateral" : "") + (c.stay ? " stays" : ""));
        // Settings are scene data: set on an inactive copy, then activated for its first set-up.
        GameObject& g = *c.t->instantiate({1, 5, 2}, Quaternion::identity());
        g.setActive(false);
        mov(g).salidaLateral = c.lateral;
        mov(g).quedateEnlaEscena = c.stay;
        g.setActive(true);
        frame();
        EXPECT_FLOAT_EQ(mov(g).posicionRetiradaX, c.x);
        EXPECT_FLOAT_EQ(mov(g).posicionRetiradaZ, c.z);
        EXPECT_NEAR(g.transform().position().x, 1 + c.shift, 0.3f); // then moving toward rest
        Runtime::get().destroy(g);
    }
}

TEST_F(CinematicPortraitTest, TheHeroIsShiftedRightAtEverySetUpAndItsWarningHidden) {
    cineStage(false);
    GameObject& dog = place(kDogP, {-3, 5, -12});
    frame(); // first activation
    EXPECT_NEAR(dog.transform().position().x, 0, 0.2f);
    EXPECT_FALSE(mov(dog).canvasWarning->activeSelf());
    mov(dog).muestraWarning();
    EXPECT_TRUE(mov(dog).canvasWarning->activeSelf());
    Pool::get(kDogP)->giveBack(dog);
    GameObject& again = place(kDogP, {-3, 5, -12});
    ASSERT_EQ(&again, &dog);
    EXPECT_FLOAT_EQ(again.transform().position().x, 0);
    EXPECT_FALSE(mov(again).canvasWarning->activeSelf());
}

TEST_F(CinematicPortraitTest, FliesToItsRestSpotLandsExactlyAndLevelsOut) {
    cineStage(false);
    GameObject& cat = place(kCatP, {8.625f, 5, 2.5f});
    frames(10);
    // On its way from the right it banks left and its flames are weak.
    EXPECT_LT(mov(cat).tamanyoActualParticulas, 0);
    EXPECT_GT(cat.transform().eulerAngles().z, 180); // a negative roll reads back above 180
    EXPECT_LT(cat.getComponentInChildren<ParticleSystem>()->emission.rateOverTime, 0);
    runSeconds(4);
    EXPECT_EQ(cat.transform().position().x, 3.0f);
    EXPECT_EQ(cat.transform().position().z, -3.0f);
    EXPECT_GT(mov(cat).timerReposoNave, 1);
    runSeconds(2);
    EXPECT_NEAR(angleGap(cat.transform().eulerAngles().z, 0), 0, 0.5f);
    EXPECT_NEAR(mov(cat).tamanyoActualParticulas, 5, 0.1f);
}

TEST_F(CinematicPortraitTest, DeadCentreKeepsTheRollOnTheWayInButLevelsOnTheWayOut) {
    cineStage(false);
    GameObject& g = place(kCatP, {0, 5, 8});
    frame();
    mov(g).posicionXReposo = 0; // straight down the centre line
    g.transform().setPosition({0, 5, 8});
    g.transform().setEulerAngles({0, 180, 20});
    frames(20);
    EXPECT_NEAR(g.transform().eulerAngles().z, 20, 0.01f);
    mov(g).posicionRetiradaX = 0;
    mov(g).retiradaNave = true;
    runSeconds(1.5f);
    EXPECT_NEAR(angleGap(g.transform().eulerAngles().z, 0), 0, 0.5f);
}

TEST_F(CinematicPortraitTest, RetreatsFastAndGoesBackToThePoolThreeSecondsLater) {
    cineStage(false);
    GameObject& g = place(kHawkP, {-3, 5, -3});
    frame();
    mov(g).retiradaNave = true;
    const Vector3 from = g.transform().position();
    frame();
    // At most speed x 800 x frame time: 0.2 a frame.
    EXPECT_NEAR((g.transform().position() - from).magnitude(), 0.015f * 800 / 60, 1e-3f);
    runSeconds(2.9f);
    EXPECT_TRUE(g.activeSelf());
    runSeconds(0.2f);
    EXPECT_FALSE(g.activeSelf());
    EXPECT_EQ(Pool::get(kHawkP)->freeCount(), 1);
}

TEST_F(CinematicPortraitTest, NothingMovesWhileThePauseMenuIsOpen) {
    cineStage(false);
    GameObject& g = place(kCatP, {8, 5, 2});
    frame();
    PauseMenuController::pauseMenuEnabled = true;
    const Vector3 at = g.transform().position();
    frames(30);
    EXPECT_EQ(g.transform().position().x, at.x);
    EXPECT_EQ(g.transform().position().z, at.z);
}
