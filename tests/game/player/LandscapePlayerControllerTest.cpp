// Landscape ship movement: entry from the left, the finger ahead of the ship in either facing, the roll at rest,
// the turn toward the second snake, the checkpoint re-arm and the exit flight.
#include "game/player/LandscapePlayerController.h"

#include "game/bosses/LandsapeGameController.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/story/MasterDialogController.h"
#include "tests/game/core/LandscapeStageFixture.h"

namespace {
// Runs after the ship in every physics step: what a contact delivered after the step would meet.
struct StepRecorder : Component {
    StepRecorder() { setExecutionOrder(100); }
    Ref<LandscapePlayerLifeController> life;
    int steps = 0, invulnerableSteps = 0;
    void onPhysicsStep() override {
        if (!life) return;
        ++steps;
        invulnerableSteps += life->invencible;
    }
};
} // namespace

class LandscapePlayerControllerTest : public GameFixture {
protected:
    GameObject* ship = nullptr;
    LandscapePlayerController* mover = nullptr;
    LandscapePlayerLifeController* life = nullptr;
    PSBoundariesOrthographic* limits = nullptr;
    LandscapePlayerShooting* gun = nullptr;
    ControlPuntoDeMira* hint = nullptr;
    Camera* cam = nullptr;
    StepRecorder* rec = nullptr;

    // The ship as the stage spawns it: 2.5 left of the left edge, entry flight on.
    void load() {
        loadScene([&](Scene& s) {
            cam = addLandscapeCamera(s).getComponent<Camera>();
            s.create("Pools").addComponent<PoolManager>();
            // A stand-in weapon on an inactive object: only its switch is watched.
            GameObject& guns = s.create("Gun");
            guns.setActive(false);
            gun = &guns.addComponent<LandscapePlayerShooting>();
            hint = &s.create("Hint").addComponent<ControlPuntoDeMira>();
            rec = &s.create("Recorder").addComponent<StepRecorder>();
        });
        LandscapePlayerShooting::instance = gun;
        ship = Pool::get(kLandscapeTestShip)->handOut({-12.5f, 0, 1}, Quaternion::identity());
        mover = ship->getComponent<LandscapePlayerController>();
        mover->muestraTap = hint;
        mover->inicioDelJuego = true;
        life = ship->getComponent<LandscapePlayerLifeController>();
        limits = ship->getComponent<PSBoundariesOrthographic>();
        rec->life = life;
    }
    void finishEntry() {
        for (int i = 0; i < 1200 && mover->inicioDelJuego; ++i) frame();
        ASSERT_FALSE(mover->inicioDelJuego);
    }
    Vector3 pos() const { return ship->transform().position(); }
    Vector3 euler() const { return ship->transform().eulerAngles(); }
    Vector2 screenOf(Vector3 world) const {
        Vector3 s = cam->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Puts a finger on the ship and slides it to `goal`, then holds it there for a second.
    void dragTo(Vector3 goal) {
        Vector2 from = screenOf(pos()), to = screenOf(goal);
        frame([&] { Input::fingerDown(0, from); });
        frame();
        ASSERT_TRUE(mover->dedoSobreNave);
        for (int i = 1; i <= 30; ++i) {
            Vector2 p = from + (to - from) * (static_cast<float>(i) / 30.0f);
            frame([&] { Input::fingerMove(0, p); });
        }
        frames(60);
    }
};

TEST_F(LandscapePlayerControllerTest, TheShipGlidesInFromTheLeftAndTakesControlPastTheMiddle) {
    load();
    EXPECT_NEAR(euler().y, 270, 1e-3f);
    EXPECT_NEAR(euler().z, 270, 1e-3f);
    frames(3);
    EXPECT_GT(rec->steps, 0);
    EXPECT_EQ(rec->invulnerableSteps, rec->steps);
    EXPECT_GT(pos().x, -12.5f);
    EXPECT_FLOAT_EQ(pos().z, 1);
    EXPECT_FALSE(hint->enfocado);

    finishEntry();
    EXPECT_GT(pos().x, 0);
    EXPECT_LE(pos().x, 0.5f);
    EXPECT_FALSE(life->invencible);
    EXPECT_FALSE(limits->permitirFueraPantalla);
    EXPECT_TRUE(hint->enfocado);
    EXPECT_NEAR(mover->xMax, 10 - 2, 1e-3f); // half the ship's box in from the edge
}

TEST_F(LandscapePlayerControllerTest, TheFingerStaysOneAndAHalfBehindTheShipInEitherFacing) {
    struct Case {
        bool left;
        float restX;
    } cases[] = {{false, 1.5f + 1.5f}, {true, 1.5f - 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left ? "facing left" : "facing right");
        load();
        LandsapeGameController::NaveGirada = c.left;
        finishEntry();
        frames(60); // the turn
        dragTo({1.5f, 0, -2});
        EXPECT_NEAR(pos().x, c.restX, 1e-2f);
        EXPECT_NEAR(pos().z, -2, 1e-2f);
        EXPECT_FLOAT_EQ(pos().y, 0);
        frame([] { Input::fingerUp(0); });
        frame();
        EXPECT_FALSE(mover->dedoSobreNave);
    }
}

// A wall's or a snake's push takes the ship from the finger; the finger still down takes it back once it moves.
TEST_F(LandscapePlayerControllerTest, AfterAPushTheFingerStillDownTakesTheShipBackOnceItMoves) {
    load();
    finishEntry();
    dragTo({0, 0, 0});
    ASSERT_TRUE(mover->dedoSobreNave);
    const Vector3 rest = pos();
    const Vector2 finger = screenOf({0, 0, 0});
    mover->XChange = pos().x + 3;
    mover->ZChange = 3;
    mover->collisionCurrentTime = 0;
    mover->colisionMuro = true;
    frames(20);
    ASSERT_FALSE(mover->colisionMuro);
    EXPECT_NEAR(pos().z, 3, 1e-3f);
    for (int i = 1; i <= 10; ++i)
        frame([&] { Input::fingerMove(0, finger + (screenOf({0, 0, -1}) - finger) * (static_cast<float>(i) / 10)); });
    frames(30);
    EXPECT_NEAR(pos().x, rest.x, 1e-2f);
    EXPECT_NEAR(pos().z, rest.z - 1, 1e-2f);
}

TEST_F(LandscapePlayerControllerTest, ALevelFingerLeavesTheRollAndTheAxisStepRestsItLater) {
    load();
    finishEntry();
    Vector2 at = screenOf(pos());
    frame([&] { Input::fingerDown(0, at); });
    frames(30);
    ASSERT_TRUE(mover->dedoSobreNave);
    ship->transform().setEulerAngles({0, 270, 290});
    mover->tempRestauraPos = 0.1f;
    frames(3); // under 0.1 s: the countdown has not run out
    EXPECT_NEAR(euler().z, 290, 1e-3f);
    frames(90);
    EXPECT_NEAR(euler().z, 270, 0.5f);

    // Facing left, a level finger brings the roll back at once.
    LandsapeGameController::NaveGirada = true;
    frames(60);
    ship->transform().setEulerAngles({0, 90, 110});
    mover->tempRestauraPos = 10;
    frames(3);
    EXPECT_LT(euler().z, 110);
}

TEST_F(LandscapePlayerControllerTest, TheAxesMoveAndBankTheShipAndItTurnsWithTheSecondSnake) {
    load();
    finishEntry();
    Vector3 start = pos();
    Input::keyDown(Key::Up);
    frames(30);
    EXPECT_GT(pos().z, start.z + 2);
    EXPECT_GT(euler().z, 285); // banked toward 300
    Input::keyUp(Key::Up);
    Input::keyDown(Key::Right);
    frames(30);
    EXPECT_GT(pos().x, start.x + 2);
    Input::keyUp(Key::Right);
    frames(60);
    EXPECT_NEAR(euler().z, 270, 0.5f);

    // The second snake attacks from the left: the ship turns about, its roll follows its new facing.
    LandsapeGameController::NaveGirada = true;
    frames(120);
    EXPECT_FLOAT_EQ(mover->rotacionZ, 90);
    EXPECT_NEAR(euler().y, 90, 0.5f);
    EXPECT_NEAR(euler().z, 90, 0.5f);
    LandsapeGameController::NaveGirada = false;
    frames(120);
    EXPECT_NEAR(euler().y, 270, 0.5f);
    EXPECT_NEAR(euler().z, 270, 0.5f);
}

TEST_F(LandscapePlayerControllerTest, AStageResumedFromACheckpointKeepsTheWeaponOn) {
    struct Case {
        const char* scene;
        float checkpoint;
        bool armed;
    } cases[] = {{"QelPScene2-FP", 37, true}, {"QelPScene2-FP", 0, false}, {"QelPScene1-FP", 79, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.checkpoint));
        load();
        MasterDialogController::escenaActual = c.scene;
        MasterDialogController::checkpointActual = c.checkpoint;
        finishEntry();
        gun->shootingIsActive = false;
        frames(2);
        EXPECT_EQ(gun->shootingIsActive, c.armed);
    }
}

TEST_F(LandscapePlayerControllerTest, DuringAPushTheAxesDoNotMoveTheShip) {
    load();
    finishEntry();
    Vector3 start = pos();
    mover->XChange = start.x;
    mover->ZChange = start.z + 1;
    mover->colisionMuro = true;
    mover->collisionCurrentTime = 0;
    Input::keyDown(Key::Right);
    frames(6); // 0.1 s of a 0.2 s push
    EXPECT_NEAR(pos().x, start.x, 1e-4f);
    EXPECT_GT(pos().z, start.z);
    frames(30);
    EXPECT_FALSE(mover->colisionMuro);
    EXPECT_GT(pos().x, start.x + 1);
    Input::keyUp(Key::Right);
}

TEST_F(LandscapePlayerControllerTest, TheExitFlightLeavesPastTheRightEdge) {
    load();
    finishEntry();
    LandsapeGameController::NaveGirada = true;
    frames(60);
    LandsapeGameController::NaveGirada = false;
    mover->inicioFinCurrentTime = 0;
    mover->FinalDelJuego = true;
    frame();
    EXPECT_TRUE(limits->permitirFueraPantalla);
    runSeconds(20);
    EXPECT_GT(pos().x, mover->xMax + 6);
    EXPECT_NEAR(euler().y, 270, 0.5f);
    EXPECT_NEAR(euler().z, 270, 0.5f);
}
