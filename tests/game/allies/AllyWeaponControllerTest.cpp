// Wingman guns: a shot per interval from the muzzle, the stronger shot at power 2, the rhythm fixed at start.
#include "tests/game/allies/AllyFixture.h"

using namespace allytest;

class AllyWeaponTest : public AllyFixture {};

TEST_F(AllyWeaponTest, FiresOnItsTimerAndSwitchesShotAndRhythmOnlyWhenRestarted) {
    stage(true);
    frame();
    GameObject& g = place(kCat, {4.125f, 5, -8});
    g.getComponent<AllyMovementController>()->DuracionAliadoAyudando = 1000;
    auto* gun = g.getComponent<AllyWeaponController>();
    frame();
    ASSERT_TRUE(gun->disparandoLaser) << "started on hand-out";
    runSeconds(0.45f);
    EXPECT_EQ(countLive(kShot.name()), 0) << "nothing before the delay";
    runSeconds(1.1f);
    EXPECT_EQ(countLive(kShot.name()), 3);
    GameObject* shot = firstLive(kShot.name());
    EXPECT_FLOAT_EQ(shot->transform().position().y, 5);

    // The weapon power-up: stronger shot at once, new rhythm only after a restart.
    gun->weaponPower = 2;
    gun->fireRate = 0.1f;
    gun->delay = 0.1f;
    runSeconds(1.0f);
    EXPECT_EQ(countLive(kShotOver.name()), 2);
    gun->CancelFire();
    EXPECT_FALSE(gun->disparandoLaser);
    gun->StartFire();
    runSeconds(1.0f);
    EXPECT_GE(countLive(kShotOver.name()), 2 + 9);
}
