// The great beam's episodes: the thresholds from the phase-2 life, wait, charge, 3 s of fire and recovery; two
// thresholds in one hit share an episode; the third brings the MAX beam.
#include "tests/game/bosses/RipperFixture.h"

// Drives the boss's great beam by setting the boss's life and watching the flags of one episode:
// triggered, charging, firing, spent, recovered. Each test calls build and then toPhase2, since
// the thresholds apply to the phase-2 life, and lowers the life with hitTo. Timed stages are
// measured with runUntil, whose second argument limits the wait in seconds. SetUp makes the player
// invulnerable so that the boss's fire can't end a test early; the last test turns that off to
// measure the beam's damage.
class BeamEpisodeTest : public RipperFixture {
protected:
    void SetUp() override {
        RipperFixture::SetUp();
        PlayerLifeController::invulnerableForTesting = true;
    }
    // Turns a target life into the damage that leads to it, worked out from the current life, so
    // successive calls must go downward.
    void hitTo(float life) { boss.finalTurret->GetDamage(boss.ctrl->VidaRipperFase2 - life, true); }
    FinalBossLASERFINALController& l() { return *boss.laser; }
};

TEST_F(BeamEpisodeTest, BelowTheFirstThresholdItWaitsChargesFiresForThreeSecondsAndRecovers) {
    build({});
    // The thresholds come to about 43.33, 26.67 and 12; the lives used in these tests are picked
    // around them.
    EXPECT_NEAR(l().vidaDisparoLaserFINAL1, 50.0f / 3 * 2 + 10, 1e-4f);
    EXPECT_NEAR(l().vidaDisparoLaserFINAL2, 50.0f / 3 + 10, 1e-4f);
    EXPECT_FLOAT_EQ(l().vidaDisparoLaserFINALMAXIMO, 12);
    toPhase2();
    EXPECT_FALSE(l().DisparoDeLaser1Lanzado);
    // Just above 43.33: nothing starts, and the normal gun keeps firing.
    hitTo(43.4f);
    runSeconds(1);
    EXPECT_FALSE(l().activarLaserFinal);
    ASSERT_TRUE(boss.finalWeapon->disparandoLaser);

    hitTo(43.3f);
    frame();
    EXPECT_TRUE(l().activarLaserFinal);
    EXPECT_TRUE(l().DisparoDeLaser1Lanzado);
    EXPECT_FALSE(l().DisparoDeLaser2Lanzado);
    EXPECT_FALSE(boss.finalWeapon->disparandoLaser);
    // The middle is x = -0.5, so the check below compares distances from there: the glide may not
    // take the ship further away.
    const float x0 = boss.ctrl->transform().position().x;

    // Two seconds of waiting: no glow yet, while the ship glides toward the middle.
    runSeconds(1.9f);
    EXPECT_FLOAT_EQ(boss.glows[0]->transform().localScale().y, 0);
    EXPECT_LE(std::fabs(boss.ctrl->transform().position().x + 0.5f), std::fabs(x0 + 0.5f) + 1e-4f);
    // 2.1 s in, just past the two seconds of waiting, the glow has begun to grow.
    runSeconds(0.2f);
    EXPECT_GT(boss.glows[0]->transform().localScale().y, 0);
    EXPECT_TRUE(boss.ctrl->getComponent<AudioSource>()->isPlaying());

    int charge = 0;
    // The comma expression counts how often the condition is tested, once per frame, so count / 60
    // is the stage's length in seconds.
    ASSERT_TRUE(runUntil([&] { return ++charge, l().laserDisparado; }, 4));
    EXPECT_NEAR(charge / 60.0f, 2.0f, 0.25f);
    EXPECT_FALSE(boss.finalAim->enabled());
    LaserScript& beam = *l().scriptControlLaserFinal;
    EXPECT_TRUE(beam.isStarting);
    EXPECT_TRUE(beam.lineRenderers[0]->enabled());

    int firing = 0;
    ASSERT_TRUE(runUntil([&] { return ++firing, l().laserAgotado; }, 4));
    EXPECT_NEAR(firing / 60.0f, 3.0f, 2.0f / 60);
    EXPECT_TRUE(beam.isOver);

    ASSERT_TRUE(runUntil([&] { return !l().laserAgotado; }, 2));
    EXPECT_FALSE(l().activarLaserFinal);
    EXPECT_FALSE(l().canyonListo);
    EXPECT_FLOAT_EQ(l().temporizadorLaserFinal, 3);
    EXPECT_FLOAT_EQ(l().contBloqueaDisparo, 1);
    EXPECT_FLOAT_EQ(boss.glows[0]->transform().localScale().y, 0);
    EXPECT_TRUE(boss.finalWeapon->disparandoLaser);
    EXPECT_TRUE(boss.finalAim->enabled());
    // The life is still below the first threshold, so this shows that a launched episode doesn't
    // start a second time.
    runSeconds(2);
    EXPECT_FALSE(l().activarLaserFinal);
}

TEST_F(BeamEpisodeTest, OneHitAcrossTwoThresholdsStartsOneEpisode) {
    build({});
    toPhase2();
    // Above every threshold, so the next hit, down to 20, passes 43.33 and 26.67 together but
    // stays above 12.
    hitTo(45);
    frame();
    hitTo(20);
    frame();
    EXPECT_TRUE(l().DisparoDeLaser1Lanzado);
    EXPECT_TRUE(l().DisparoDeLaser2Lanzado);
    EXPECT_FALSE(l().DisparoDeLaserMAXLanzado);
    // Wait, charge and fire take about 2 + 2 + 3 = 7 s, so 9 leaves room.
    ASSERT_TRUE(runUntil([&] { return l().laserAgotado; }, 9));
    ASSERT_TRUE(runUntil([&] { return !l().laserAgotado; }, 2));
    runSeconds(3);
    EXPECT_FALSE(l().activarLaserFinal);
    EXPECT_FALSE(l().laserDisparado);
}

TEST_F(BeamEpisodeTest, TheThirdEpisodeFiresANewMAXBeamAndTheFirstStaysBehindSwitchedOff) {
    build({.pool = true});
    toPhase2();
    // Kept because intanciaLaserFinal is about to point at the MAX beam, and the first one must
    // still be checked afterwards.
    Ref<GameObject> first = l().intanciaLaserFinal;
    ASSERT_TRUE(first);
    // Below 12, so this single hit passes all three thresholds and the MAX beam comes at once.
    hitTo(11);
    frame();
    EXPECT_TRUE(l().DisparoDeLaserMAXLanzado);
    ASSERT_TRUE(l().intanciaLaserFinal);
    EXPECT_NE(l().intanciaLaserFinal, first);
    EXPECT_TRUE(l().intanciaLaserFinal->nameContains("RipperTestBeamMAX"));
    EXPECT_TRUE(l().intanciaLaserFinal->transform().isChildOf(boss.ctrl->transform()));
    EXPECT_FLOAT_EQ(l().scriptControlLaserFinal->danyoLaser, 3);
    EXPECT_TRUE(first->transform().isChildOf(boss.ctrl->transform()));
    ASSERT_TRUE(runUntil([&] { return l().laserDisparado; }, 6));
    EXPECT_TRUE(l().scriptControlLaserFinal->isStarting);
    EXPECT_FALSE(first->getComponent<LaserScript>()->isStarting);
}

TEST_F(BeamEpisodeTest, TheBeamHurtsAShipInItsRayAndNotOneBesideIt) {
    PlayerLifeController::invulnerableForTesting = false;
    // The first ship stands at the middle, in the beam's line; the second stands 4 units to the
    // side.
    for (float x : {-0.5f, 3.5f}) {
        SCOPED_TRACE(x);
        build({}, {x, 5, -5});
        // Enough health to live through the whole beam, so the loss can be measured.
        shipLife->MAXPlayerHealth = shipLife->PlayerHealth = 1000;
        toPhase2();
        hitTo(40);
        ASSERT_TRUE(runUntil([&] { return l().canyonListo; }, 6));
        // Whatever the turrets' shots did before; the ship stays where it was put.
        const float before = shipLife->PlayerHealth;
        // 200 frames are about 3.3 s, a little more than the 3 s of fire. The ship is put back
        // each frame so that nothing can move it into or out of the ray.
        for (int f = 0; f < 200 && !l().laserAgotado; ++f) {
            ship->transform().setPosition({x, 5, -5});
            frame();
        }
        if (x < 0) {
            EXPECT_LE(shipLife->PlayerHealth, before - 2 * 5);
        } else {
            EXPECT_FLOAT_EQ(shipLife->PlayerHealth, before);
        }
    }
}
