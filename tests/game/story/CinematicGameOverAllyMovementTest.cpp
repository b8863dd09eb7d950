// The landscape fly-by: the facing at set-up, exit points by facing and name (the hero's too), the roll toward the
// height the ship heads for, the flight to rest per physics step, and the removal 3 s into the retreat.
#include "tests/game/story/CinematicFixture.h"

using namespace cinetest;

namespace {
CinematicGameOverAllyMovement& mov(GameObject& g) { return *g.getComponent<CinematicGameOverAllyMovement>(); }
// Where the ship's nose (local -z) points in the play plane.
Vector3 nose(GameObject& g) { return g.transform().rotation() * Vector3{0, 0, -1}; }
} // namespace

class CinematicLandscapeTest : public CinematicFixture {};

TEST_F(CinematicLandscapeTest, ExitPointsFollowTheFacingAndTheName) {
    cineStage(true);
    frame();
    // Rolled camera: x +-10; the limits' top and bottom stay +-9.5.
    struct Case {
        const Template* t;
        float x, z;
    } cases[] = {{&kCatL, 11.5f, 2},   {&kDogL, 11.5f, 2},     {&kCatGO, -11.5f, 11},
                 {&kHawkGO, -11.5f, 0}, {&kRizoGO, -11.5f, -11}, {&kDogGO, -11.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t->name());
        GameObject& g = place(*c.t, {12, 5, 0});
        frame();
        EXPECT_FLOAT_EQ(mov(g).posicionRetiradaX, c.x);
        EXPECT_FLOAT_EQ(mov(g).posicionRetiradaZ, c.z);
    }
}

TEST_F(CinematicLandscapeTest, RollTargetsTheHeightAheadFacingEitherWay) {
    cineStage(true);
    GameObject& right = place(kCatL, {0, 5, 0});
    GameObject& left = place(kCatGO, {0, 5, 0});
    frame();
    struct Case {
        GameObject* g;
        float target, roll, factor;
    } cases[] = {{&right, 2, 205, 4}, {&right, -2, 335, 4}, {&left, 2, 335, 4}, {&left, -2, 205, 4},
                 {&right, 0, 270, 2}, {&left, 0, 270, 2}};
    for (const Case& c : cases) {
        c.g->transform().setPosition({0, 5, 0});
        float roll = 0, factor = 0;
        mov(*c.g).rollObjetivo(c.target, roll, factor);
        EXPECT_FLOAT_EQ(roll, c.roll) << c.g->name << " toward " << c.target;
        EXPECT_FLOAT_EQ(factor, c.factor);
    }
}

TEST_F(CinematicLandscapeTest, FacesItsSideFliesToRestAndLevelsAtTheRollOfLevelFlight) {
    cineStage(true);
    GameObject& right = place(kCatL, {12, 5, 3});
    GameObject& left = place(kCatGO, {12, 5, 3});
    runSeconds(0.2f);
    EXPECT_GT(nose(right).x, 0.99f);
    EXPECT_LT(nose(left).x, -0.99f);
    // speed x 500 per second: 7.5 units a second, so 13 units take under two seconds.
    runSeconds(2.5f);
    EXPECT_EQ(right.transform().position().x, -1.0f);
    EXPECT_EQ(right.transform().position().z, 3.0f);
    runSeconds(3);
    EXPECT_NEAR(angleGap(right.transform().eulerAngles().z, 270), 0, 0.5f);
    EXPECT_NEAR(mov(right).tamanyoActualParticulas, 5, 0.1f);
}

TEST_F(CinematicLandscapeTest, LeavesAndIsRemovedThreeSecondsIntoItsRetreat) {
    cineStage(true);
    GameObject& g = place(kHawkGO, {-4, 5, 0});
    frame();
    mov(g).retiradaNave = true;
    runSeconds(2.9f);
    EXPECT_TRUE(g.activeSelf());
    EXPECT_LT(g.transform().position().x, -10);
    runSeconds(0.2f);
    EXPECT_FALSE(g.activeSelf());
}
