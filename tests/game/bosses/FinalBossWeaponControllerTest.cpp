// Boss guns: one repeating fire however often started, stopped by CancelFire and by the player's death.
#include "tests/game/bosses/RipperFixture.h"

class BossWeaponTest : public GameFixture {
protected:
    FinalBossWeaponController* gun = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        loadScene([&](Scene& s) {
            addStageCamera(s);
            GameObject& p = s.create("PlayerShipDOG");
            p.tag = "Player";
            p.transform().setPosition({0, 5, -5});
            GameObject& g = s.create("Turret");
            // The turret is its own muzzle and sits at 4.5, so a shot found at height 5 did not
            // simply take the muzzle's height.
            g.transform().setPosition({0, 4.5f, 3});
            gun = &g.addComponent<FinalBossWeaponController>();
            gun->shot = &ripper_test::kAimedShot;
            gun->shotSpawn = &g;
            gun->delay = 0.5f;
            gun->fireRate = 1;
        });
        frame();
    }
    // Counts shots still alive, not shots fired, so the totals hold only while no earlier shot has
    // expired.
    static int shots() {
        std::vector<GameObject*> all;
        Runtime::get().liveObjects(all);
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](GameObject* g) {
            return g->nameContains("RipperTestShotAimed");
        }));
    }
};

TEST_F(BossWeaponTest, StartedTwiceItFiresOnceAtItsRateAtTheFlightHeight) {
    gun->CancelFire(); // idle: nothing to stop
    EXPECT_FALSE(gun->disparandoLaser);
    gun->activaDisparos();
    gun->activaDisparos();
    // A second repeating fire would double the count to 6; the next shot is due at 3.5 s, well
    // clear of the 2.6 s check.
    runSeconds(2.6f); // shots at 0.5, 1.5 and 2.5 s
    EXPECT_EQ(shots(), 3);
    std::vector<GameObject*> all;
    Runtime::get().liveObjects(all);
    for (GameObject* g : all)
        if (g->nameContains("RipperTestShotAimed")) {
            EXPECT_FLOAT_EQ(g->transform().position().y, 5);
        }
    gun->CancelFire();
    // Long enough for the shots due at 3.5 and 4.5 s, had the fire gone on.
    runSeconds(2);
    EXPECT_EQ(shots(), 3);
}

TEST_F(BossWeaponTest, ADeadPlayerSilencesIt) {
    gun->activaDisparos();
    // Set inside the 0.5 s delay, so even the first pending shot must be dropped; the frame lets
    // the gun notice the death.
    GameController::muerteJugador = true;
    frame();
    EXPECT_FALSE(gun->disparandoLaser);
    runSeconds(2);
    EXPECT_EQ(shots(), 0);
}
