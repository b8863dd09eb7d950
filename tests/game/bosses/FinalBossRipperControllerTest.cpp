// The villain's ship: arrival with the weapon off, the opening held by the story, fire as life drops, the phase
// change, and its end by each of the three removals.
#include "tests/game/bosses/RipperFixture.h"

#include "game/core/PauseMenuController.h"

// Runs the Ripper boss in a test scene and checks what it leaves behind after set amounts of
// simulated time. build() puts the boss together, then the tests step frames or seconds and change
// life, turrets or counters directly to reach the moment they need. The end of phase 1 leads into
// a timed change that wakes the final turret first and sets phase 2 afterwards. The score and the
// deployed flag are statics that outlive a single boss, so a test that builds several has to reset
// or check them between builds.
class RipperTest : public RipperFixture {
protected:
    // The flag is set after the base set-up, so nothing done there can switch it back.
    void SetUp() override {
        RipperFixture::SetUp();
        // The turrets' shots would end the ship long before the fight does.
        PlayerLifeController::invulnerableForTesting = true;
    }
};

// The descent runs from z 12 to the mover's final z, 9.5 - 0.5 * 10.5 = 4.25. Arrival shows the
// reticles, tags the turrets as targets and gives the player the weapon back; the turrets' own
// fire waits a further two seconds.
TEST_F(RipperTest, DescendsWithTheWeaponOffThenShowsReticlesAndFiresTwoSecondsLater) {
    build({.at = {-0.5f, 4.5f, 12}});
    EXPECT_TRUE(GameController::FinalBossDeployed);
    EXPECT_FALSE(shooting->shootingIsActive);
    EXPECT_FLOAT_EQ(boss.ctrl->VidaRipperFase1, 60);
    EXPECT_FLOAT_EQ(bar->maxValue, 60);
    EXPECT_NEAR(boss.ctrl->transform().eulerAngles().y, 180, 1e-3f);
    EXPECT_FLOAT_EQ(boss.mover->posicionFinalZ, 9.5f - 0.5f * 10.5f);
    EXPECT_FLOAT_EQ(boss.mover->posicionFinalX, -0.5f);
    EXPECT_EQ(boss.hull->getComponent<RipperShipCollisionController>()->danyoColision, boss.ctrl->danyoFisicoChoqueNave);

    runSeconds(1);
    const Vector3 p = boss.ctrl->transform().position();
    EXPECT_LT(p.z, 12);
    EXPECT_FLOAT_EQ(p.x, -0.5f);
    EXPECT_FALSE(boss.ctrl->puntosdemiramostrados);
    EXPECT_EQ(boss.turrets[0]->gameObject().tag, "Untagged");

    ASSERT_TRUE(runUntil([&] { return boss.ctrl->puntosdemiramostrados; }, 10));
    EXPECT_LT(boss.ctrl->transform().position().z, boss.mover->posicionFinalZ + 0.25f);
    EXPECT_TRUE(shooting->shootingIsActive);
    for (size_t i = 0; i < boss.turrets.size(); ++i) {
        EXPECT_TRUE(boss.reticles[i]->enfocado);
        EXPECT_EQ(boss.turrets[i]->gameObject().tag, "EnemyRipperFinalBoss");
        EXPECT_FALSE(boss.weapons[i]->disparandoLaser);
    }
    EXPECT_EQ(boss.finalTurret->gameObject().tag, "Untagged");
    EXPECT_FALSE(barAnim->getBool("activateBossBar"));

    // The two checks bracket the delay: still quiet at 1.9 s, firing at 2.1 s. The boss bar is
    // shown together with the fire, not with the reticles.
    runSeconds(1.9f);
    EXPECT_FALSE(boss.ctrl->fuegoactivado);
    runSeconds(0.2f);
    EXPECT_TRUE(boss.ctrl->fuegoactivado);
    EXPECT_TRUE(barAnim->getBool("activateBossBar"));
    for (auto* w : boss.weapons) EXPECT_TRUE(w->disparandoLaser);
    EXPECT_FALSE(boss.finalWeapon->disparandoLaser);
}

TEST_F(RipperTest, HeldAtItsStationItShowsNoReticlesButSwaysAfterOneSecond) {
    build({});
    auto hold = [&] { boss.ctrl->contInicioFase1 = 1.5f; };
    for (int i = 0; i < 54; ++i) frame(hold); // 0.9 s
    EXPECT_FLOAT_EQ(boss.ctrl->transform().position().x, -0.5f);
    for (int i = 0; i < 30; ++i) frame(hold);
    EXPECT_GT(std::fabs(boss.ctrl->transform().position().x + 0.5f), 0.05f);
    for (int i = 0; i < 120; ++i) frame(hold);
    EXPECT_FALSE(boss.ctrl->puntosdemiramostrados);
    EXPECT_FALSE(shooting->shootingIsActive);
    EXPECT_EQ(boss.turrets[0]->gameObject().tag, "Untagged");
    // Released, the counter runs down from where it was held.
    runSeconds(1.4f);
    EXPECT_FALSE(boss.ctrl->puntosdemiramostrados);
    runSeconds(0.2f);
    EXPECT_TRUE(boss.ctrl->puntosdemiramostrados);
}

// The comparison is strict, since a life of exactly 40 shows nothing and 39.9 lights the first
// fire. The last step puts life back to 59 to show that a fire once lit is not put out again. The
// steps build on one another, so their order matters.
TEST_F(RipperTest, FireShowsBelowTwoThirdsAndOneThirdOfTheBarAndStaysOn) {
    build({});
    struct Step {
        float life;
        bool fire1, fire2;
    };
    // Bar maximum 60: the thresholds are 40 and 20.
    for (const Step& s : {Step{40, false, false}, Step{39.9f, true, false}, Step{19.9f, true, true},
                          Step{59, true, true}}) {
        SCOPED_TRACE(s.life);
        boss.ctrl->VidaRipperFase1 = s.life;
        frame();
        EXPECT_EQ(boss.fire[0]->activeSelf(), s.fire1);
        EXPECT_EQ(boss.fire[1]->activeSelf(), s.fire2);
        EXPECT_FALSE(boss.fire[2]->activeSelf());
    }
}

// Each frame closes a sixth of the gap between bar and life. The first frame gives 0 + 60 / 6 =
// 10; from a full bar, a drop of life to 30 moves it to about 55 and not straight to 30.
TEST_F(RipperTest, TheBarApproachesTheLifeWithoutJumping) {
    build({});
    EXPECT_NEAR(bar->value(), 60.0f / 6.0f, 1e-4f); // one frame of lerp from 0 by 10 / 60
    runSeconds(3);
    const float before = bar->value();
    boss.ctrl->VidaRipperFase1 = 30;
    frame();
    EXPECT_NEAR(bar->value(), before + (30 - before) / 6.0f, 1e-3f);
}

// Losing the turrets ends phase 1 through the emptied list, and life is forced to -10 whatever was
// left. The phase number stays 1 during the change, so code that reads it must not take spent life
// as the start of phase 2.
TEST_F(RipperTest, TurretsGoneEndPhaseOneWhateverLifeWasLeftAndPhaseTwoStartsAfterTheChange) {
    build({});
    ASSERT_TRUE(runUntil([&] { return boss.ctrl->fuegoactivado; }, 5));
    for (auto* t : boss.turrets) destroy(t->gameObject()); // no pool: list entries turn empty
    frame();
    EXPECT_FLOAT_EQ(boss.ctrl->VidaRipperFase1, -10);
    EXPECT_FALSE(shooting->shootingIsActive);
    EXPECT_EQ(boss.ctrl->FaseActualRipperFinalBoss, 1);

    // The final turret wakes and the bar takes its new maximum of 50 before the phase number
    // moves. The beam does not exist yet; it appears with phase 2, as a child of the ship.
    ASSERT_TRUE(runUntil([&] { return boss.finalTurretAnim->getBool("activarTorreta"); }, 3));
    EXPECT_LT(boss.ctrl->contInicioFase2, 1.75f);
    EXPECT_FLOAT_EQ(bar->maxValue, 50);
    EXPECT_EQ(boss.ctrl->FaseActualRipperFinalBoss, 1);
    EXPECT_FALSE(boss.laser->intanciaLaserFinal);

    ASSERT_TRUE(runUntil([&] { return boss.ctrl->FaseActualRipperFinalBoss == 2; }, 3));
    EXPECT_TRUE(shooting->shootingIsActive);
    EXPECT_EQ(boss.finalTurret->gameObject().tag, "EnemyRipperFinalBoss");
    EXPECT_FLOAT_EQ(boss.finalTurret->enemyHealth, 50);
    EXPECT_TRUE(boss.finalWeapon->disparandoLaser);
    ASSERT_TRUE(boss.laser->intanciaLaserFinal);
    EXPECT_TRUE(boss.laser->intanciaLaserFinal->transform().isChildOf(boss.ctrl->transform()));
    EXPECT_EQ(boss.laser->scriptControlLaserFinal->firePoint.get(), boss.exit);
    // The bar refills toward the phase-2 life.
    runSeconds(1);
    EXPECT_NEAR(bar->value(), 50, 0.5f);
}

// The player is found by tag, so taking the tag off the ship is enough to stand for a missing
// player. Once both blocks are lifted, one second of play brings the reticles.
TEST_F(RipperTest, NothingMovesOnWhilePausedOrWithoutAPlayer) {
    build({});
    PauseMenuController::pauseMenuEnabled = true;
    runSeconds(2);
    EXPECT_FALSE(boss.ctrl->puntosdemiramostrados);
    PauseMenuController::pauseMenuEnabled = false;
    ship->tag = "Untagged";
    runSeconds(2);
    EXPECT_FALSE(boss.ctrl->puntosdemiramostrados);
    ship->tag = "Player";
    runSeconds(1);
    EXPECT_TRUE(boss.ctrl->puntosdemiramostrados);
}

// The ship can leave by being destroyed or by being deactivated, depending on pool and especial.
// Rewards, flags and the weapon must come out the same on each path.
TEST_F(RipperTest, ItsEndRewardsOnceAndClearsTheFieldInEachRemoval) {
    struct Case {
        const char* name;
        bool pool, especial;
    };
    for (const Case& c : {Case{"no pool", false, true}, Case{"pool, kept in the scene", true, true},
                          Case{"pool, returned", true, false}}) {
        SCOPED_TRACE(c.name);
        GameController::puntuacionJugador = 0;
        build({.pool = c.pool, .especial = c.especial, .pooledShip = c.pool && !c.especial});
        toPhase2();
        Ref<GameObject> nave = &boss.ctrl->gameObject();
        Ref<GameObject> rayo = boss.laser->intanciaLaserFinal;
        // The last hits land in one step.
        boss.finalTurret->GetDamage(30, true);
        // The hits add up to 65 against a life of 50. The second one would take it to -10, but
        // life stops at 0, and the third must not start a second ending. The turret stays active
        // until the next frame handles the death.
        boss.finalTurret->GetDamage(30, true);
        boss.finalTurret->GetDamage(5, true);
        EXPECT_FLOAT_EQ(boss.ctrl->VidaRipperFase2, 0);
        EXPECT_TRUE(boss.finalTurret->gameObject().activeInHierarchy());
        frame();
        EXPECT_TRUE(boss.fire[4]->activeSelf());
        EXPECT_FALSE(boss.finalAim->enabled());
        EXPECT_FALSE(boss.finalWeapon->disparandoLaser);
        EXPECT_FALSE(shooting->shootingIsActive);
        // The reference turns empty when the ship is destroyed, while a pooled ship is still there
        // but inactive, so both are accepted as gone.
        ASSERT_TRUE(runUntil([&] { return !nave || !nave->activeInHierarchy(); }, 5));
        frame();
        EXPECT_EQ(GameController::puntuacionJugador, 6 * 1000 + 10000);
        EXPECT_FALSE(GameController::FinalBossDeployed);
        EXPECT_TRUE(shooting->shootingIsActive);
        EXPECT_EQ(countLive("RipperTestBossBoom"), 1);
        EXPECT_FALSE(barAnim->getBool("activateBossBar"));
        EXPECT_TRUE(barAnim->enabled());
        if (c.pool) {
            // The beam left the ship and went back to its pool.
            ASSERT_TRUE(rayo);
            EXPECT_FALSE(rayo->transform().parent());
            EXPECT_FALSE(rayo->activeSelf());
        }
        // Three more seconds would reveal a reward paid twice; the total has to stay at 16000.
        runSeconds(3);
        EXPECT_EQ(GameController::puntuacionJugador, 6 * 1000 + 10000);
        EXPECT_FALSE(GameController::FinalBossDeployed);
    }
}

// With no turrets the bar's maximum is 0 and the first frame already counts phase 1 as spent. The
// bar must still be shown, although no turret was there to open fire.
TEST_F(RipperTest, AShipWithoutTurretsBeginsAtThePhaseChangeAndShowsItsBar) {
    build({.turrets = 0});
    EXPECT_FLOAT_EQ(bar->maxValue, 0);
    frame();
    EXPECT_FLOAT_EQ(boss.ctrl->VidaRipperFase1, -10);
    ASSERT_TRUE(runUntil([&] { return boss.ctrl->FaseActualRipperFinalBoss == 2; }, 4));
    EXPECT_FLOAT_EQ(bar->maxValue, 50);
    EXPECT_TRUE(shooting->shootingIsActive);
    EXPECT_TRUE(barAnim->getBool("activateBossBar"));
    runSeconds(1);
    EXPECT_NEAR(bar->value(), 50, 0.5f);
}

// The test waits until the ship is well to one side before breaking the turrets, so the glide has
// a real distance to cover. originalPosition.x has to move along with it, because the phase 2 sway
// is centred there; z must not change.
TEST_F(RipperTest, ThePhaseChangeGlidesTheShipToTheMiddleFromWhereverItSwayed) {
    build({});
    ASSERT_TRUE(runUntil([&] { return boss.ctrl->fuegoactivado; }, 5));
    ASSERT_TRUE(runUntil([&] { return boss.ctrl->transform().position().x > 1.5f; }, 6));
    const float z = boss.ctrl->transform().position().z;
    breakTurrets();
    runSeconds(2);
    EXPECT_NEAR(boss.ctrl->transform().position().x, boss.mover->posicionFinalX, 0.05f);
    EXPECT_FLOAT_EQ(boss.ctrl->transform().position().z, z);
    EXPECT_NEAR(boss.mover->originalPosition.x, boss.mover->posicionFinalX, 0.05f);
    // Phase 2 sways about the middle.
    ASSERT_TRUE(runUntil([&] { return boss.ctrl->FaseActualRipperFinalBoss == 2; }, 3));
    runSeconds(1);
    EXPECT_GT(std::fabs(boss.ctrl->transform().position().x - boss.mover->posicionFinalX), 0.3f);
}
