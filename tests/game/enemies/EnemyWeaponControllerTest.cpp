// Enemy guns on the game clock, the swinging path with its knock, and the shot movers.
#include "tests/game/enemies/EnemyFixture.h"

#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/TrailRenderer.h"
#include "game/core/PauseMenuController.h"
#include "game/enemies/EnemyShipShoot.h"
#include "game/enemies/EnemyWeaponController.h"
#include "game/enemies/LandscapeSmallEnemyMove.h"
#include "game/enemies/MoverDisparoEnemigo.h"
#include "game/enemies/MoverNaveEnemiga.h"

namespace {
// Runs enemy guns, the swinging ship path, shots and the landscape slide on the frame loop and
// compares positions and bullet counts with worked-out numbers. Bullet, gun ship and swinger are
// mostly handed out by the pool, since several checks concern what a hand-out resets or keeps; the
// simple gun and the slider are created in the scene. Two clocks matter: a frame lasts 1/60 s,
// while paths and shots advance in fixed steps of 0.02 s, so half a second is 25 steps. The
// landscape slide moves per frame instead.
const Template bulletT{"TestBullet", [](GameObject& r) {
                           r.addComponent<FPPoolID>();
                           r.addComponent<TrailRenderer>();
                           r.addComponent<MoverDisparoEnemigo>().speed = -0.2f;
                       }};
const Template gunShipT{"TestGunShip", [](GameObject& r) {
                            r.addComponent<FPPoolID>();
                            GameObject& muzzle = r.createChild("Muzzle");
                            // The muzzle hangs 3 below the ship, at height 2 in the world, so a
                            // bullet found at height 5 cannot have taken its height from the
                            // muzzle.
                            muzzle.transform().setLocalPosition({0.5f, -3, 1});
                            auto& gun = r.addComponent<EnemyWeaponController>();
                            gun.shot = &bulletT;
                            gun.shotSpawn = &muzzle;
                            gun.fireRate = 0.5f;
                            // With this delay and a fire rate of 0.5 the shots fall at 1.0, 1.5
                            // and 2.0 s.
                            gun.delay = 1.0f;
                        }};
const Template swingT{"TestSwinger", [](GameObject& r) {
                          r.addComponent<FPPoolID>();
                          auto& m = r.addComponent<MoverNaveEnemiga>();
                          m.speed = -0.05f;
                          m.timeMove = 1.5f;
                          m.amplitude = 2;
                      }};
} // namespace

class EnemyWeaponsTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        stage(true);
    }
};

TEST_F(EnemyWeaponsTest, FiresAfterTheDelayThenEveryFireRateAndStopsWhenReturned) {
    GameObject* ship = spawnFromPoolForTest(gunShipT, {0, 5, 8});
    auto* gun = ship->getComponent<EnemyWeaponController>();
    EXPECT_TRUE(gun->disparandoLaser);
    // If it were not ignored, a second repeating call would double the counts below.
    gun->StartFire(); // a second start is ignored
    runSeconds(0.95f);
    EXPECT_EQ(countLive("TestBullet"), 0);
    runSeconds(0.1f);
    EXPECT_EQ(countLive("TestBullet"), 1);
    GameObject* b = firstLive("TestBullet");
    // Muzzle x and z (turned by nothing here), at the gun's shot height.
    EXPECT_FLOAT_EQ(b->transform().position().x, 0.5f);
    EXPECT_FLOAT_EQ(b->transform().position().y, 5.0f);
    // The clock now stands at about 2.05 s, just past the third shot.
    runSeconds(1.0f);
    EXPECT_EQ(countLive("TestBullet"), 3);

    // The repeating call runs on game time.
    Time::setTimeScale(0);
    // Two seconds of frames would bring about four more bullets if the gun did not follow the time
    // scale.
    frames(120);
    EXPECT_EQ(countLive("TestBullet"), 3);
    Time::setTimeScale(1);

    Pool::get(gunShipT)->giveBack(*ship);
    EXPECT_FALSE(gun->disparandoLaser);
    EXPECT_FALSE(gun->isInvoking("Fire"));
    gun->CancelFire(); // cancelling a stopped gun does nothing
    int before = static_cast<int>(Pool::get(bulletT)->size());
    runSeconds(2);
    EXPECT_EQ(static_cast<int>(Pool::get(bulletT)->size()), before);

    // Handed out again, it starts over with its delay.
    GameObject* again = spawnFromPoolForTest(gunShipT, {0, 5, 8});
    EXPECT_EQ(again, ship);
    EXPECT_TRUE(gun->disparandoLaser);
}

TEST_F(EnemyWeaponsTest, SwingDirectionDependsOnTheEntrySideAndSurvivesThePool) {
    struct Case {
        float x;
        // The sign flips only for an entry right of the centre line: 0.1 turns 2 into -2, while 0
        // and -3 keep it.
        float amplitudeAfter;
    } cases[] = {{0.0f, 2.0f}, {0.1f, -2.0f}, {-3.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GameObject* g = spawnFromPoolForTest(swingT, {c.x, 5, 8});
        auto* m = g->getComponent<MoverNaveEnemiga>();
        // No frame has passed since the hand-out, so the hand-out itself sets the direction and
        // the half turn checked next.
        EXPECT_FLOAT_EQ(m->amplitude, c.amplitudeAfter);
        EXPECT_EQ(Vector3::distance(g->transform().eulerAngles(), {0, 180, 0}) < 1e-3f, true);
        Pool::get(swingT)->giveBack(*g);
        // Back to the template's sign for the next case: the pool keeps whatever sign it had.
        m->amplitude = 2;
    }
    // Two hand-outs of one copy at the same x give opposite signs, because the flip negates the
    // current amplitude and does not restore the template's first.
    GameObject* g = spawnFromPoolForTest(swingT, {1, 5, 8});
    auto* m = g->getComponent<MoverNaveEnemiga>();
    EXPECT_FLOAT_EQ(m->amplitude, -2);
    Pool::get(swingT)->giveBack(*g);
    g = spawnFromPoolForTest(swingT, {1, 5, 8});
    EXPECT_FLOAT_EQ(m->amplitude, 2) << "flipped again from the sign it was returned with";
}

TEST_F(EnemyWeaponsTest, PathDescendsPerStepBanksIntoTheSwingAndAKnockHoldsIt) {
    GameObject* g = spawnFromPoolForTest(swingT, {-2, 5, 8});
    auto* m = g->getComponent<MoverNaveEnemiga>();
    runSeconds(0.5f); // 25 steps
    Vector3 p = g->transform().position();
    EXPECT_NEAR(p.z, 8 - 0.05f * 25, 1e-3f);
    // The swing is centred on the entry x and its phase is the time multiplied by timeMove: -2 + 2
    // * sin(0.75) is about -0.64.
    EXPECT_NEAR(p.x, -2 + 2 * std::sin(0.5f * 1.5f), 1e-3f);
    // Swinging toward +x: the roll leans toward +25.
    float roll = g->transform().eulerAngles().z;
    EXPECT_GT(roll, 5.0f);
    EXPECT_LT(roll, 25.0f);

    // Starts a knock by hand through the same fields the knockback component sets: a target, a
    // timer at zero and the flag.
    m->XChange = p.x + 2;
    m->ZChange = p.z + 1;
    m->collisionCurrentTime = 0;
    m->colisionMuro = true;
    float amp = m->amplitude;
    runSeconds(0.2f); // ten steps: the knock is still in progress
    EXPECT_TRUE(m->colisionMuro);
    EXPECT_NEAR(g->transform().position().x, p.x + 2, 1e-3f);
    EXPECT_NEAR(g->transform().position().z, p.z + 1, 1e-3f) << "no descent while knocked";
    // Paused: nothing moves.
    PauseMenuController::pauseMenuEnabled = true;
    // Ten frames are about 0.17 s, more than the knock has left, so the flag would have cleared if
    // its timer ran during the pause.
    frames(10);
    EXPECT_TRUE(m->colisionMuro);
    PauseMenuController::pauseMenuEnabled = false;
    // Two more steps carry the knock past its end, where the flag clears and the amplitude changes
    // sign.
    runSeconds(0.04f);
    EXPECT_FALSE(m->colisionMuro);
    EXPECT_FLOAT_EQ(m->amplitude, -amp);
    EXPECT_NEAR(m->centroOscilacion().x, p.x + 2, 1e-3f) << "the swing is re-centred where the knock left it";
}

TEST_F(EnemyWeaponsTest, ACopyInAPooledSceneFliesItsPathFromWhereItWasPlaced) {
    // A copying spawner's ship: instantiated, never handed out.
    GameObject* g = swingT.instantiate({-2, 5, 8}, Quaternion::identity());
    runSeconds(0.5f); // 25 steps
    EXPECT_NEAR(g->transform().eulerAngles().y, 180, 1e-3f);
    Vector3 p = g->transform().position();
    EXPECT_NEAR(p.z, 8 - 0.05f * 25, 1e-3f);
    EXPECT_NEAR(p.x, -2 + 2 * std::sin(0.5f * 1.5f), 1e-3f);
    // The swing's centre comes from the place given to instantiate, even though no hand-out set
    // it.
    EXPECT_NEAR(g->getComponent<MoverNaveEnemiga>()->centroOscilacion().x, -2, 1e-4f);
}

TEST_F(EnemyWeaponsTest, ShotsFaceTheirWayClearTheirTrailAndMovePerStep) {
    GameObject* s = spawnFromPoolForTest(bulletT, {0, 5, 0});
    frames(3);
    EXPECT_NEAR(s->transform().eulerAngles().x, 270, 1e-3f);
    float z = s->transform().position().z;
    runSeconds(0.2f);
    // Ten steps of 0.2 each. The starting z is read after the first frames, so set-up does not
    // enter the distance.
    EXPECT_NEAR(s->transform().position().z, z - 0.2f * 10, 1e-3f);
    // The trail must have points before the return, or finding it empty after the next hand-out
    // would prove nothing.
    ASSERT_GT(s->getComponent<TrailRenderer>()->points().size(), 0u);
    Pool::get(bulletT)->giveBack(*s);
    GameObject* again = spawnFromPoolForTest(bulletT, {3, 5, 3});
    EXPECT_EQ(again->getComponent<TrailRenderer>()->points().size(), 0u);
}

namespace {
const Template plainBulletT{"PlainBullet", [](GameObject&) {}};
} // namespace

TEST_F(EnemyWeaponsTest, SimpleGunFiresOnItsFirstStepThenEveryFireRate) {
    Scene& s = *SceneManager::activeScene();
    GameObject& ship = s.create("SimpleGunShip");
    auto& flash = ship.addComponent<ParticleSystem>();
    // The flash must not start by itself, so that finding it playing proves the gun started it.
    flash.playOnEnable = false;
    auto& gun = ship.addComponent<EnemyShipShoot>();
    gun.Bullet = &plainBulletT;
    gun.EF_Enemy_Gun_Light_01 = &flash;
    gun.fireRate = 0.5f;
    frames(2); // the first physics step falls in the second frame
    EXPECT_EQ(countLive("PlainBullet"), 1);
    EXPECT_TRUE(flash.isPlaying());
    // The first shot falls at about 0.02 s and the second is due at about 0.52 s. This wait ends
    // near 0.43 s and the next near 0.63 s, one on each side of it.
    runSeconds(0.4f);
    EXPECT_EQ(countLive("PlainBullet"), 1);
    runSeconds(0.2f);
    EXPECT_EQ(countLive("PlainBullet"), 2);
}

TEST_F(EnemyWeaponsTest, LandscapeSlideIsPerFrameAtThePlayHeight) {
    GameObject& g = SceneManager::activeScene()->create("Slider");
    g.transform().setPosition({4, 3, 1});
    auto& m = g.addComponent<LandscapeSmallEnemyMove>();
    m.speed = -0.1f;
    // Replaces the starting height of 3, which shows that the mover sets y itself.
    m.spawnValuesY = 0;
    frames(10);
    // Ten frames of -0.1 take x from 4 to 3. Counted in fixed steps the distance would be shorter.
    EXPECT_NEAR(g.transform().position().x, 3.0f, 1e-4f);
    EXPECT_EQ(g.transform().position().y, 0);
}
