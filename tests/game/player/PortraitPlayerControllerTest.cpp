// Portrait ship movement: entry flight, axis and finger steering, pushes, pause and the exit flight.
#include "game/player/PortraitPlayerController.h"

#include "engine/core/Preferences.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/player/PlayerShooting.h"
#include "tests/game/core/StageFixture.h"

#include <vector>

namespace {
// Runs after the ship in every physics step and records where it stood.
struct StepRecorder : Component {
    StepRecorder() { setExecutionOrder(100); }
    Ref<GameObject> ship;
    std::vector<Vector3> positions;
    // Contacts are delivered after the steps, so this is what a hit during the step would meet.
    int invulnerableSteps = 0;
    void onPhysicsStep() override {
        if (!ship) return;
        positions.push_back(ship->transform().position());
        if (auto* life = ship->getComponent<PlayerLifeController>(); life && life->invencible) ++invulnerableSteps;
    }
};
} // namespace

class PortraitPlayerControllerTest : public GameFixture {
protected:
    GameObject* ship = nullptr;
    PortraitPlayerController* mover = nullptr;
    PSBoundariesOrthographic* limits = nullptr;
    PlayerLifeController* life = nullptr;
    PlayerShooting* gun = nullptr;
    StepRecorder* rec = nullptr;
    Camera* cam = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        loadScene([&](Scene& s) {
            cam = addStageCamera(s).getComponent<Camera>();
            s.create("Pools").addComponent<PoolManager>();
            rec = &s.create("Recorder").addComponent<StepRecorder>();
            // A stand-in weapon on an inactive object: only its switch is watched.
            GameObject& guns = s.create("Gun");
            guns.setActive(false);
            gun = &guns.addComponent<PlayerShooting>();
        });
        PlayerShooting::instance = gun;
        ship = Pool::get(kTestShip)->handOut({0, 5, -12}, Quaternion::identity());
        mover = ship->getComponent<PortraitPlayerController>();
        limits = ship->getComponent<PSBoundariesOrthographic>();
        life = ship->getComponent<PlayerLifeController>();
        rec->ship = ship;
    }

    Vector3 pos() const { return ship->transform().position(); }
    float roll() const { return ship->transform().eulerAngles().z; }
    // Signed roll in (-180, 180].
    float signedRoll() const { return roll() > 180 ? roll() - 360 : roll(); }

    void finishEntry() {
        for (int i = 0; i < 600 && mover->inicioDelJuego; ++i) frame();
        ASSERT_FALSE(mover->inicioDelJuego);
        rec->positions.clear();
    }
    Vector2 screenOf(Vector3 world) const {
        Vector3 s = cam->worldToScreenPoint(world);
        return {s.x, s.y};
    }
};

TEST_F(PortraitPlayerControllerTest, PreparationTurnsTheShipAndStartsTheEntryFlight) {
    EXPECT_TRUE(mover->inicioDelJuego);
    EXPECT_TRUE(limits->permitirFueraPantalla); // the rectangle is still all zeros
    Vector3 e = ship->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 180, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}

TEST_F(PortraitPlayerControllerTest, EntryFlightEndsOneAndAHalfAboveTheBottomEdge) {
    gun->shootingIsActive = true;
    frames(3);
    EXPECT_EQ(rec->invulnerableSteps, static_cast<int>(rec->positions.size()));
    EXPECT_GT(rec->invulnerableSteps, 0);
    EXPECT_FALSE(gun->shootingIsActive);
    EXPECT_FLOAT_EQ(mover->zMin, -8.9f);
    EXPECT_GT(mover->tamanyoActualParticulas, 0);

    finishEntry();
    Vector3 p = pos();
    EXPECT_GT(p.z, -8.9f + 1.5f);
    EXPECT_LT(p.z, -8.9f + 2.0f);
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FALSE(life->invencible);
    EXPECT_FALSE(limits->permitirFueraPantalla);
    EXPECT_FALSE(gun->shootingIsActive); // switched on again from outside only
    EXPECT_GT(mover->tamanyoActualParticulas, 5);
}

TEST_F(PortraitPlayerControllerTest, PauseFreezesTheEntryFlightWhereItStood) {
    frames(20);
    Vector3 before = pos();
    float progress = mover->inicioFinCurrentTime;
    PauseMenuController::pauseMenuEnabled = true;
    Input::keyDown(Key::Right);
    frames(30);
    EXPECT_EQ(pos(), before);
    EXPECT_FLOAT_EQ(mover->inicioFinCurrentTime, progress);
    PauseMenuController::pauseMenuEnabled = false;
    frames(3);
    EXPECT_GT(pos().z, before.z);
    EXPECT_GT(mover->inicioFinCurrentTime, progress);
}

TEST_F(PortraitPlayerControllerTest, HoldingRightMovesByVelocidadPerStepUntilTheEdge) {
    finishEntry();
    Input::keyDown(Key::Right);
    frames(60);
    ASSERT_GT(rec->positions.size(), 20u);
    float xMax = limits->limiteDer;
    for (size_t i = 1; i < rec->positions.size(); ++i) {
        float prev = rec->positions[i - 1].x, now = rec->positions[i].x;
        if (prev < xMax - 1e-4f) EXPECT_NEAR(now - prev, 0.25f, 1e-4f) << "step " << i;
        else EXPECT_LE(now, prev + 1e-4f) << "step " << i; // no further once at the edge
    }
    EXPECT_NEAR(pos().x, xMax, 1e-4f); // held on the edge
    EXPECT_NEAR(ship->transform().eulerAngles().y, 180, 1e-3f);

    // Released: the roll waits a moment, then levels out.
    Input::keyUp(Key::Right);
    Input::keyDown(Key::Left);
    frames(10);
    EXPECT_LT(pos().x, xMax);
    EXPECT_GT(roll(), 180); // banked the other way, read back in [0, 360)
    Input::keyUp(Key::Left);
    frames(120);
    EXPECT_NEAR(signedRoll(), 0, 0.5f);
}

TEST_F(PortraitPlayerControllerTest, VerticalAxisMovesAndThrottlesTheFlames) {
    finishEntry();
    float z0 = pos().z;
    Input::keyDown(Key::Up);
    frames(30);
    EXPECT_NEAR(pos().z - z0, 0.25f * static_cast<float>(rec->positions.size()), 1e-3f);
    EXPECT_GT(mover->tamanyoActualParticulas, 5.5f);
    Input::keyUp(Key::Up);
    Input::keyDown(Key::Down);
    frames(60);
    EXPECT_LT(mover->tamanyoActualParticulas, 4.5f);
}

// Needs the physics world's ray casts.
TEST_F(PortraitPlayerControllerTest, AFingerOnTheShipDragsItAndItSettlesAboveTheFinger) {
    finishEntry();
    Vector2 touch = screenOf(pos());
    frame([&] { Input::fingerDown(0, touch); });
    frames(2);
    ASSERT_TRUE(mover->dedoSobreNave);

    // Slide the finger to (2, -2) and hold it there.
    Vector2 goal = screenOf({2, 5, -2});
    for (int i = 1; i <= 20; ++i) {
        Vector2 p = touch + (goal - touch) * (static_cast<float>(i) / 20.0f);
        frame([&] { Input::fingerMove(0, p); });
    }
    frames(60);
    EXPECT_TRUE(mover->dedoSobreNave);
    EXPECT_NEAR(pos().x, 2.0f, 1e-3f);
    EXPECT_NEAR(pos().z, -0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(pos().y, 5.0f);
    EXPECT_NEAR(signedRoll(), 0, 1.0f);

    // Beyond the side edge the ship stops at the edge.
    Vector2 side = screenOf({8, 5, -2});
    for (int i = 1; i <= 20; ++i) {
        Vector2 p = goal + (side - goal) * (static_cast<float>(i) / 20.0f);
        frame([&] { Input::fingerMove(0, p); });
    }
    frames(30);
    EXPECT_NEAR(pos().x, limits->limiteDer, 1e-3f);

    // With the Ripper on the field the finger cannot lift the ship above the lowered top edge.
    GameController::FinalBossDeployed = true;
    Vector2 high = screenOf({0, 5, 6});
    Vector2 from = side;
    for (int i = 1; i <= 40; ++i) {
        Vector2 p = from + (high - from) * (static_cast<float>(i) / 40.0f);
        frame([&] { Input::fingerMove(0, p); });
    }
    frames(30);
    EXPECT_NEAR(pos().z, limits->limiteSupAUX, 1e-3f);

    frame([] { Input::fingerUp(0); });
    frame();
    EXPECT_FALSE(mover->dedoSobreNave);
}

TEST_F(PortraitPlayerControllerTest, AFingerBesideTheShipDoesNothing) {
    finishEntry();
    Vector3 start = pos();
    Vector2 beside = screenOf(start + Vector3{3.5f, 0, 0});
    frame([&] { Input::fingerDown(0, beside); });
    for (int i = 0; i < 30; ++i) frame([&] { Input::fingerMove(0, beside + Vector2{0, static_cast<float>(i) * 10}); });
    EXPECT_FALSE(mover->dedoSobreNave);
    EXPECT_EQ(pos(), start);
}

// "Drag anywhere": a finger far from the ship moves it by as much as the finger moves, keeping the offset it landed
// with and the edges; lifted and put down elsewhere, it takes a new offset and the ship does not jump.
TEST_F(PortraitPlayerControllerTest, DragAnywhereSteersByTheFingersMovementKeepingItsOffset) {
    Preferences::current().dragAnywhere = true;
    finishEntry();
    const Vector3 start = pos();
    const Vector2 down = screenOf(start + Vector3{3.5f, 0, 4});
    frame([&] { Input::fingerDown(0, down); });
    frames(2);
    EXPECT_TRUE(mover->dedoSobreNave);
    EXPECT_NEAR(pos().x, start.x, 1e-4f);
    EXPECT_NEAR(pos().z, start.z, 1e-4f);

    const Vector2 moved = screenOf(start + Vector3{3.5f - 2, 0, 4 + 1});
    for (int i = 1; i <= 20; ++i) frame([&] { Input::fingerMove(0, down + (moved - down) * (i / 20.0f)); });
    frames(30);
    EXPECT_NEAR(pos().x, start.x - 2, 1e-3f);
    EXPECT_NEAR(pos().z, start.z + 1, 1e-3f);

    const Vector3 before = pos();
    frame([] { Input::fingerUp(0); });
    frame([&] { Input::fingerDown(0, screenOf({-4, 5, 6})); });
    frames(5);
    EXPECT_NEAR(pos().x, before.x, 1e-4f);
    EXPECT_NEAR(pos().z, before.z, 1e-4f);
    // Far to the side: the ship stops at the edge.
    for (int i = 1; i <= 20; ++i) frame([&] { Input::fingerMove(0, screenOf({-4.0f - 0.8f * i, 5, 6})); });
    frames(10);
    EXPECT_NEAR(pos().x, limits->limiteIzq, 1e-3f);
}

TEST_F(PortraitPlayerControllerTest, APushBlocksSteeringUntilItEnds) {
    finishEntry();
    Vector3 start = pos();
    Input::keyDown(Key::Right);
    mover->XChange = -2;
    mover->ZChange = start.z + 3;
    mover->collisionCurrentTime = 0;
    mover->colisionMuro = true;
    frames(6); // five steps of the 0.2 s push
    ASSERT_TRUE(mover->colisionMuro);
    EXPECT_LT(pos().x, start.x); // pushed left while right is held
    EXPECT_GT(pos().z, start.z);
    for (size_t i = 1; i < rec->positions.size(); ++i) EXPECT_LE(rec->positions[i].x, rec->positions[i - 1].x);

    frames(20);
    EXPECT_FALSE(mover->colisionMuro);
    EXPECT_FLOAT_EQ(mover->XChange, 0);
    EXPECT_FLOAT_EQ(mover->ZChange, 0);
    // The push landed on its target, then the held key took over again.
    size_t landed = 0;
    while (landed < rec->positions.size() && std::fabs(rec->positions[landed].x + 2) > 1e-4f) ++landed;
    ASSERT_LT(landed, rec->positions.size());
    EXPECT_NEAR(rec->positions[landed].z, start.z + 3, 1e-4f);
    size_t n = rec->positions.size();
    ASSERT_GT(n, landed + 4);
    for (size_t i = n - 3; i < n; ++i) EXPECT_NEAR(rec->positions[i].x - rec->positions[i - 1].x, 0.25f, 1e-4f);
}

// A push throws the ship out from under the finger; the finger still down keeps it: once it moves, the ship flies
// back to rest 1.5 above it, through whatever lies under the finger, and follows it on until the finger lifts.
TEST_F(PortraitPlayerControllerTest, AfterAPushTheFingerStillDownTakesTheShipBackOnceItMoves) {
    for (bool liftedDuringPush : {false, true}) {
        SCOPED_TRACE(liftedDuringPush ? "lifted during the push" : "held through the push");
        SetUp();
        finishEntry();
        ship->transform().setPosition({0, 5, -4});
        Vector2 finger = screenOf({0, 5, -5.5f});
        frame([&] { Input::fingerDown(0, finger); });
        frames(3);
        ASSERT_TRUE(mover->dedoSobreNave);

        mover->XChange = -4;
        mover->ZChange = -7;
        mover->collisionCurrentTime = 0;
        mover->colisionMuro = true;
        if (liftedDuringPush) frame([] { Input::fingerUp(0); });
        frames(20);
        ASSERT_FALSE(mover->colisionMuro);
        const Vector3 landed = pos();
        EXPECT_NEAR(landed.x, -4, 1e-3f);
        EXPECT_NEAR(landed.z, -7, 1e-3f);

        // Something under the finger's way that is not the ship.
        GameObject& rock = SceneManager::activeScene()->create("Rock");
        rock.tag = "EnemyAsteroid";
        rock.transform().setPosition({1, 5, -5});
        rock.addComponent<BoxCollider>().size = {2, 2, 2};
        if (liftedDuringPush) frame([&] { Input::fingerDown(0, finger); });
        frames(5);
        EXPECT_EQ(pos(), landed); // a finger at rest leaves the ship where the push put it
        for (int i = 1; i <= 20; ++i)
            frame([&] { Input::fingerMove(0, screenOf({0.1f * static_cast<float>(i), 5, -5.5f + 0.05f * i})); });
        frames(30);
        if (liftedDuringPush) {
            EXPECT_EQ(pos(), landed); // a new finger beside the ship takes nothing
        } else {
            EXPECT_NEAR(pos().x, 2, 1e-2f);
            EXPECT_NEAR(pos().z, -4.5f + 1.5f, 1e-2f);
        }
        frame([] { Input::fingerUp(0); });
        frame();
        EXPECT_FALSE(mover->dedoSobreNave);
    }
}

TEST_F(PortraitPlayerControllerTest, APushToTheOriginEndsAndSteeringComesBack) {
    finishEntry();
    Input::keyDown(Key::Right);
    // (0, 0) is also what an ended push leaves behind: a knock that lands there must not hold the ship.
    mover->XChange = 0;
    mover->ZChange = 0;
    mover->collisionCurrentTime = 0;
    mover->colisionMuro = true;
    frames(20); // longer than the 0.2 s a push lasts
    EXPECT_FALSE(mover->colisionMuro);
    size_t n = rec->positions.size();
    ASSERT_GT(n, 4u);
    for (size_t i = n - 3; i < n; ++i) EXPECT_NEAR(rec->positions[i].x - rec->positions[i - 1].x, 0.25f, 1e-4f);
}

TEST_F(PortraitPlayerControllerTest, ExitFlightLeavesSidewaysAtTwelveUnitsPerSecond) {
    finishEntry();
    ship->transform().setPosition({1, 5, pos().z});
    gun->shootingIsActive = true;
    mover->FinalDelJuego = true;
    frames(6);
    EXPECT_TRUE(limits->permitirFueraPantalla);
    EXPECT_FALSE(gun->shootingIsActive);
    ASSERT_GE(rec->positions.size(), 2u);
    for (size_t i = 1; i < rec->positions.size(); ++i)
        EXPECT_NEAR(Vector3::distance(rec->positions[i], rec->positions[i - 1]), 0.24f, 1e-4f);
    EXPECT_GT(roll(), 0);
    EXPECT_LT(roll(), 65);

    runSeconds(2);
    EXPECT_EQ(pos(), (Vector3{10, 5, 0})); // and it stays there
    EXPECT_NEAR(roll(), 65, 0.5f);
    EXPECT_NEAR(ship->transform().eulerAngles().y, 180, 1e-3f);
}

TEST_F(PortraitPlayerControllerTest, HandOutPreparesTheShipAgain) {
    finishEntry();
    mover->dedoSobreNave = true;
    mover->colisionMuro = true;
    ObjectPool* pool = Pool::get(kTestShip);
    pool->giveBack(*ship);
    ASSERT_EQ(pool->handOut({0, 5, -12}, Quaternion::identity()), ship);
    EXPECT_TRUE(mover->inicioDelJuego);
    EXPECT_FALSE(mover->dedoSobreNave);
    EXPECT_FALSE(mover->colisionMuro);
    EXPECT_TRUE(limits->permitirFueraPantalla); // below the rectangle of its last life
}
