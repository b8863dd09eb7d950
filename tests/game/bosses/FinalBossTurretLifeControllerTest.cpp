// Turrets: hittable only once tagged, a quarter of the player's fire while the boss readies its guns or its beam,
// damage clamped and shared with the boss and its hull, score and break-off.
#include "tests/game/bosses/RipperFixture.h"

#include "game/enemies/AllyLaserCollisionController.h"
#include "game/enemies/PlayerLaserCollisionController.h"
#include "game/frontend/QelNewGameMenuController.h"

// Drives the Ripper's turrets through both ways a hit can arrive: a shot's trigger callback by way
// of shoot, or a direct call to GetDamage. After each hit the tests compare the turret's own
// enemyHealth with the pool kept in boss.ctrl, because the two must fall by the same amount.
// Stages are reached by running the boss until its own flags change, so the order of the checks
// inside a test matters.
class TurretTest : public RipperFixture {
protected:
    // The tests run the boss until its guns fire, so the player is made invulnerable, after the
    // base set-up has run.
    void SetUp() override {
        RipperFixture::SetUp();
        PlayerLifeController::invulnerableForTesting = true;
    }
    // A shot of power 4 touching `turret`, as the physics step delivers it.
    void shoot(FinalBossTurretLifeController& turret, bool player) {
        GameObject& s = SceneManager::activeScene()->create(player ? "PlayerShot" : "AllyShot");
        s.tag = player ? "DisparoJugador" : "DisparoAliado";
        if (player) s.addComponent<PlayerLaserCollisionController>().laserPower = 4;
        else s.addComponent<AllyLaserCollisionController>().laserPower = 4;
        // The callback goes to the shot's own components with the turret's collider as the other
        // party, so the turret needs a Collider on its own object. No frame runs here, and the
        // damage can be read as soon as shoot returns.
        Collider& c = *turret.getComponent<Collider>();
        for (auto& comp : s.components()) comp->onTriggerEnter(c);
    }
};

TEST_F(TurretTest, ShotsHurtATurretOnlyOnceTaggedAndTheHerosAtAQuarterWhileTheBossReadiesFire) {
    // The losses below add up to 1 + 4 + 4 + 1 + 4 = 14, so a life of 20 leaves 6 and clamping
    // never hides a wrong amount.
    build({.turretLife = 20});
    FinalBossTurretLifeController& t = *boss.turrets[0];
    struct Case {
        const char* stage;
        bool player;
        float loss;
    };
    // Both lives are read just before the shot, so each case measures only its own loss although
    // the same turret is used throughout.
    auto check = [&](const Case& c) {
        SCOPED_TRACE(std::string(c.stage) + (c.player ? " hero" : " ally"));
        const float life = t.enemyHealth, bossLife = boss.ctrl->VidaRipperFase1;
        shoot(t, c.player);
        EXPECT_FLOAT_EQ(life - t.enemyHealth, c.loss);
        EXPECT_FLOAT_EQ(bossLife - boss.ctrl->VidaRipperFase1, c.loss);
    };
    check({"waiting", true, 0});
    check({"waiting", false, 0});
    ASSERT_TRUE(runUntil([&] { return boss.ctrl->puntosdemiramostrados; }, 2));
    // The hero's power of 4 counts for a quarter, 4 x 0.25 = 1, while an ally's shot at the same
    // moment takes the full 4.
    check({"armed", true, 1});
    check({"armed", false, 4});
    ASSERT_TRUE(runUntil([&] { return boss.ctrl->fuegoactivado; }, 3));
    check({"firing", true, 4});
    // Setting the beam flag by hand avoids waiting for the boss to reach that attack; the hero's
    // shots drop from 4 back to 1.
    boss.laser->activarLaserFinal = true;
    check({"beam", true, 1});
    check({"beam", false, 4});
}

TEST_F(TurretTest, DamageIsClampedToTheLifeLeftAndSharedWithTheBossAndTheHull) {
    build({.turretLife = 5});
    FinalBossTurretLifeController& t = *boss.turrets[0];
    t.GetDamage(2, true);
    EXPECT_FLOAT_EQ(t.enemyHealth, 3);
    EXPECT_EQ(boss.hullLook->materials[0].color, Color::red());
    EXPECT_EQ(t.gameObject().getComponentInChildren<Renderer>()->materials[0].color, Color::red());
    EXPECT_EQ(countLive("RipperTestHitFx"), 1);
    // The red must have faded before the next hit, or the later check for red would pass on what
    // the first one left.
    runSeconds(5);
    EXPECT_TRUE(Color::approximately(boss.hullLook->materials[0].color, ripper_test::kHullColor));

    const float bossLife = boss.ctrl->VidaRipperFase1;
    // The Ref turns false when the turret is destroyed, which the plain reference t cannot tell.
    Ref<GameObject> torreta = &t.gameObject();
    inFrame([&] {
        t.GetDamage(8, true);
        // Only 3 of the 8 points are left to take, so the boss loses 3, not 8.
        EXPECT_FLOAT_EQ(boss.ctrl->VidaRipperFase1, bossLife - 3);
        EXPECT_EQ(boss.hullLook->materials[0].color, Color::red());
    });
    EXPECT_FALSE(torreta);
}

TEST_F(TurretTest, TheFinalTurretStaysAtZeroInPhaseTwoAndFurtherHitsChangeNothing) {
    build({});
    toPhase2();
    FinalBossTurretLifeController& f = *boss.finalTurret;
    f.GetDamage(60, true);
    EXPECT_FLOAT_EQ(f.enemyHealth, 0);
    EXPECT_FLOAT_EQ(boss.ctrl->VidaRipperFase2, 0);
    EXPECT_TRUE(f.gameObject().activeInHierarchy());
    runSeconds(0.3f); // before the death completes
    ASSERT_TRUE(f.gameObject().activeInHierarchy());
    // The colour is sampled before the extra hit: a turret already at zero must not start a new
    // flash, nor push the shared life below zero.
    Renderer& look = *f.gameObject().getComponentInChildren<Renderer>();
    const Color before = look.materials[0].color;
    f.GetDamage(3, true);
    EXPECT_FLOAT_EQ(boss.ctrl->VidaRipperFase2, 0);
    EXPECT_EQ(look.materials[0].color, before);
}

TEST_F(TurretTest, BreakingATurretScoresByDifficultyAndSwitchesItOffOrDestroysIt) {
    struct Case {
        bool pool;
        const char* difficulty;
        bool byShot;
        int points;
    };
    // Original doubles the 1000 points to 2000, and the last case shows that even there a break
    // not caused by a shot pays nothing.
    for (const Case& c : {Case{false, "Normal", true, 1000}, Case{true, "Normal", true, 1000},
                          Case{true, "Original", true, 2000}, Case{false, "Original", false, 0}}) {
        SCOPED_TRACE(std::string(c.difficulty) + (c.pool ? " pool" : " no pool") + (c.byShot ? "" : " not by a shot"));
        GameController::puntuacionJugador = 0;
        QelNewGameMenuController::dificultadActual = c.difficulty;
        build({.pool = c.pool});
        ASSERT_TRUE(runUntil([&] { return boss.ctrl->fuegoactivado; }, 5));
        FinalBossTurretLifeController& t = *boss.turrets[2];
        Ref<GameObject> torreta = &t.gameObject();
        // The gun has to be firing beforehand, otherwise finding it silent after the break would
        // prove nothing.
        ASSERT_TRUE(boss.weapons[2]->disparandoLaser);
        inFrame([&] {
            t.GetDamage(10, c.byShot);
            // A second shot of the same step finds it broken off already.
            t.GetDamage(10, c.byShot);
        });
        EXPECT_EQ(GameController::puntuacionJugador, c.points);
        EXPECT_FLOAT_EQ(boss.ctrl->VidaRipperFase1, 50);
        // A break handled twice would show here as a second explosion, and above as doubled
        // points.
        EXPECT_EQ(countLive("RipperTestTurretBoom"), 1);
        // With a pool the turret is only switched off and stays under the boss, so it and its gun
        // can still be inspected; without one the object is gone.
        if (c.pool) {
            ASSERT_TRUE(torreta);
            EXPECT_FALSE(torreta->activeSelf());
            EXPECT_TRUE(torreta->transform().isChildOf(boss.ctrl->transform()));
            EXPECT_FALSE(boss.weapons[2]->disparandoLaser);
        } else {
            EXPECT_FALSE(torreta);
        }
        // One more frame lets the boss run with a turret missing: losing one must not count as
        // losing them all, nor cost further life.
        frame();
        EXPECT_FALSE(boss.ctrl->CompruebaTodaTorretasKO());
        EXPECT_FLOAT_EQ(boss.ctrl->VidaRipperFase1, 50);
    }
}
